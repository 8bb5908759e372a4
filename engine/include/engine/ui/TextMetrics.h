#pragma once
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

// Real font metrics for text layout, set by whatever draws the text (the presenter sets
// the face it draws with). Without one the layout uses its fixed advance.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Pen advance of a character at a pixel size.
    virtual float Advance(char32_t codepoint, float px) = 0;
    // Adjustment between a pair (negative brings them closer).
    virtual float Kerning(char32_t left, char32_t right, float px) = 0;
    // Above the baseline (positive) and below it (negative), in pixels.
    virtual float Ascender(float px) = 0;
    virtual float Descender(float px) = 0;
    // The ink box of a glyph at a pixel size, from the pen on the baseline, y up, in pixels:
    // the box its bitmap is drawn into. False when there is none to tell (the layout then
    // uses the advance across the font's height).
    virtual bool GlyphBox(char32_t codepoint, float px, Rect& box) {
        (void)codepoint, (void)px, (void)box;
        return false;
    }

    // The metrics in use, or null for the fixed advance.
    static TextMetrics* Current();
    static void Set(std::shared_ptr<TextMetrics> metrics);
    // Width of a line of UTF-16 text at `px`: the advances with kerning.
    static float LineWidth(const std::u16string& line, float px);

private:
    struct State {
        std::shared_ptr<TextMetrics> current;
    };
    static State& state();
};

}  // namespace engine
