#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextGenerationSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Pixels per unit: sizes and extents are multiplied by it.
    float scaleFactor = 1.0f;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // The box, in units.
    Vector2 generationExtents;
    // The box's pivot (0..1 each way): the origin of `TextGenerator::verts`.
    Vector2 pivot = Vector2(0.5f, 0.5f);
};

// Lays text out with the font's advances and kerning where a TextMetrics is set (the
// presenter sets the face it draws with), else with a fixed, deterministic metric: every
// UTF-16 code unit `kAdvance` x font size wide. Every line is `kLineHeight` x font size x
// lineSpacing high, in pixels. Lines break at '\n' and, with Wrap, before a word that
// would pass the box width (a word wider than the box breaks where it overflows). Rich-text
// tags (<b>, <i>, <color=...>, <size=...> and their ends) take no room when richText is on.
// Best fit tries pixel sizes from max x scale down to min x scale and keeps the first at
// which the text fits the box (with Wrap: every word whole on a line within the width; with
// Truncate: all lines within the height), else min.
class TextGenerator {
public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineHeight = 1.0f;

    // Lays the text out; the results below describe it.
    void Populate(const std::string& text, const TextGenerationSettings& settings);

    // Pixel font size used (the best-fit size, or font size x scale).
    int fontSizeUsedForBestFit = 0;
    int lineCount = 0;
    std::vector<std::u16string> lines;
    // Size of the laid-out text in pixels.
    Vector2 size;
    // The characters of `lines` in order, a '\n' closing every line but the last, and each one's
    // quad: four vertices (bottom-left, top-left, top-right, bottom-right), its pen box across
    // its line, in pixels from the box's pivot, y up, placed as the lines are drawn. A line break
    // has no width; the second unit of a surrogate pair has none either.
    std::u16string characters;
    std::vector<Vector3> verts;

    // Unwrapped width and wrapped height in units, at the settings' font size.
    static float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);
    // The text as UTF-16 without rich-text tags.
    static std::u16string Visible(const std::string& text, bool richText);
    // Lines of `text` wrapped at `width` pixels for a pixel font size (no wrap if width < 0).
    static std::vector<std::u16string> Wrap(const std::u16string& text, float fontPx, float width);

private:
    void PlaceCharacters(float fontPx, const TextGenerationSettings& settings, const Vector2& box);
};

}  // namespace engine
