// The country window's list: the locale data's regions renamed from the Spanish table and
// sorted by the Spanish collation, beside the same entries copied and sorted by bytes; the
// ratio is the cost of the collation. The regions are read once per run, as the window does.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "parents/country/CountryCatalogue.h"

namespace {

using vandoria::CountryCatalogue;
using vandoria::CountryInfo;

void BM_CountryListBuild(benchmark::State& state) {
    const std::vector<CountryInfo> regions = CountryCatalogue::Regions();
    // Names as long and accented as the tables': the English name with an accented prefix.
    std::map<std::string, std::string> names;
    for (const auto& r : regions) names[r.codeCountry] = "Ámbito " + r.nameCountry;
    auto nameOf = [&](const std::string& code) { return names.at(code); };
    auto collated = [&] { benchmark::DoNotOptimize(CountryCatalogue::Build(regions, nameOf, "es")); };
    auto plain = [&] {
        std::vector<CountryInfo> list;
        list.reserve(regions.size());
        for (const auto& r : regions) list.emplace_back(nameOf(r.codeCountry), r.codeCountry);
        std::stable_sort(list.begin(), list.end(),
                         [](const CountryInfo& a, const CountryInfo& b) { return a.nameCountry < b.nameCountry; });
        benchmark::DoNotOptimize(list);
    };
    for (auto _ : state) collated();
    const double measured = bench::SecondsPerCall(collated, 20);
    const double baseline = bench::SecondsPerCall(plain, 20);
    bench::ReportRatio(state, "bytesort", measured, baseline);
    state.counters["regions"] = static_cast<double>(regions.size());
}
BENCHMARK(BM_CountryListBuild)->Unit(benchmark::kMicrosecond);

void BM_CountryRegions(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CountryCatalogue::Regions());
}
BENCHMARK(BM_CountryRegions)->Unit(benchmark::kMicrosecond);

}  // namespace
