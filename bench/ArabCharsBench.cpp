// The letter table's display conversion over Arabic texts of 100, 1,000 and 10,000
// characters (words with letter codes among them), beside shaping the same text with the
// codes already replaced: the ratio is the cost of the 33 code replacements.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "core/data/DataManager.h"
#include "core/text/ArabChars.h"
#include "core/text/ArabicShaper.h"
#include "util/text/UnicodeText.h"

namespace {

using vandoria::ArabChars;

// Words of five characters and a space, every third word a letter code (one character once
// replaced), cut to `chars` characters once converted.
std::string ArabicText(int chars) {
    const std::string word = vandoria::UnicodeText::FromUtf32(U"\u0643\u062A\u0627\u0628\u064B ");
    std::string text;
    for (int n = 0, i = 0; n < chars; ++i) {
        if (i % 3 == 2) {
            text += ArabChars::arabChars()[static_cast<size_t>(i % 33)].unicode + " ";
            n += 2;
        } else {
            text += word;
            n += 6;
        }
    }
    return text;
}

std::string Replaced(std::string text) {
    for (const auto& c : ArabChars::arabChars()) {
        const std::string ch = vandoria::UnicodeText::FromCode(c.unicode);
        for (size_t at = text.find(c.unicode); at != std::string::npos; at = text.find(c.unicode, at + ch.size()))
            text.replace(at, c.unicode.size(), ch);
    }
    return text;
}

void BM_ArabCharsHandle(benchmark::State& state) {
    vandoria::DataManager::lang = vandoria::LANGUAGE::AR;
    const std::string text = ArabicText(static_cast<int>(state.range(0)));
    const std::string plain = Replaced(text);
    if (ArabChars::Handle(text) != vandoria::ArabicShaper::Shape(plain)) {
        state.SkipWithError("the conversion differs from shaping the replaced text");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ArabChars::Handle(text));
    const int calls = state.range(0) >= 10000 ? 20 : 200;
    const double ours = bench::SecondsPerCall([&] { benchmark::DoNotOptimize(ArabChars::Handle(text)); }, calls);
    const double shape =
        bench::SecondsPerCall([&] { benchmark::DoNotOptimize(vandoria::ArabicShaper::Shape(plain)); }, calls);
    bench::ReportRatio(state, "shape_only", ours, shape);
    vandoria::DataManager::lang = vandoria::LANGUAGE::_null;
}
BENCHMARK(BM_ArabCharsHandle)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
