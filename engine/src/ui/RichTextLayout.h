#pragma once
// The rich text's markup and layout, apart from the component: tags to characters with their
// styles, then lines, pens and glyph quads in the rectangle's local units.
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class TextMetrics;

// A character of the markup with the style in force where it stands.
struct RichRun {
    char32_t codepoint = 0;
    char16_t unit = 0;
    Color color;          // the tag's colour, or the text's
    float sizeScale = 1;  // <size> over the base size (1 without)
    float sizeUnits = 0;  // an absolute <size=N>, 0 without
    bool bold = false, italic = false;
    int link = -1, mark = -1;
};

struct RichMarkup {
    std::vector<RichRun> runs;
    std::vector<RichLinkInfo> links;
    std::vector<RichMarkInfo> marks;
};

struct RichLayoutSettings {
    float fontSize = 36;
    float lineSpacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    Rect rect;  // local units
    float pixelsPerUnit = 1;
    Color color = Color::white();
    TextMetrics* metrics = nullptr;  // null: the fixed advance
};

// The characters of `text` (tags read when `tags`; a malformed or unknown tag is plain text).
RichMarkup ParseRichMarkup(const std::string& text, bool tags, const Color& color);

// Lays the markup out at `settings.fontSize`. `fits` (if set) tells whether every line is within the
// rectangle's width without breaking a word and the lines within its height.
RichTextInfo LayOutRichText(const RichMarkup& markup, const RichLayoutSettings& settings, bool* fits = nullptr);

}  // namespace engine
