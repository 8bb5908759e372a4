/*
 * Holds the current font measurer and sums line widths with it, or uses a fixed advance per UTF-16
 * unit when none is set. TextGenerator::PlaceCharacters repeats the same steps, so the two must
 * change together.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/core/StaticReset.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

TextMetrics::State& TextMetrics::state() { return StaticReset::Of<State>(); }

// The pointer is borrowed; do not keep it across a call to Set.
TextMetrics* TextMetrics::Current() { return state().current.get(); }

void TextMetrics::Set(std::shared_ptr<TextMetrics> metrics) { state().current = std::move(metrics); }

float TextMetrics::LineWidth(const std::u16string& line, float px) {
    TextMetrics* m = Current();
    if (!m) return static_cast<float>(line.size()) * TextGenerator::kAdvance * px;
    float w = 0;
    char32_t prev = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        char32_t c = line[i];
        // A surrogate pair is one character.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < line.size() && line[i + 1] >= 0xDC00 && line[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (line[++i] - 0xDC00);
        // Zero marks the line start, where there is no pair to kern.
        if (prev) w += m->Kerning(prev, c, px);
        w += m->Advance(c, px);
        prev = c;
    }
    return w;
}

}  // namespace engine
