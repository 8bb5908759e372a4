#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Camera;

// One character of a laid-out rich text (tags take no character; a surrogate pair is one).
struct RichCharacterInfo {
    char16_t character = 0;  // the UTF-16 unit shown (the high surrogate of a pair)
    bool isVisible = false;  // has a glyph quad (false for spaces and line breaks)
    int vertexIndex = 0;     // its first of four entries in RichTextInfo::vertices / colors32
    int linkIndex = -1;      // index into RichTextInfo::linkInfo, or -1
    int lineNumber = 0;
    Vector2 bottomLeft, topRight;  // quad corners in the component's local units

    char32_t codepoint = 0;  // the whole character
    float pointSize = 0;     // the font size in force, units
    bool bold = false, italic = false;
    Vector2 origin;                     // the pen on the baseline, local units
    float advance = 0;                  // to the next pen, units
    float ascender = 0, descender = 0;  // of its font size, from the baseline (the descender below 0)
    int markIndex = -1;                 // the innermost mark over it: index into RichTextInfo::markInfo, or -1
};

struct RichLinkInfo {
    std::string linkId;  // the id of <link="id"> (quotes optional)
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;
    const std::string& GetLinkID() const { return linkId; }
};

struct RichMarkInfo {
    int firstCharacterIndex = 0;
    int length = 0;
    Color color;
};

// A line of the layout: its characters and its extent, local units (y up).
struct RichLineInfo {
    int firstCharacterIndex = 0;
    int characterCount = 0;
    float baseline = 0, ascender = 0, descender = 0;  // y of the baseline, the top and the bottom
    float width = 0;                                  // pen to the end of its last visible character
};

struct RichTextInfo {
    int characterCount = 0;
    std::vector<RichCharacterInfo> characterInfo;
    std::vector<RichLinkInfo> linkInfo;
    std::vector<RichMarkInfo> markInfo;
    // Four per character, in the order bottom-left, top-left, top-right, bottom-right, local units.
    std::vector<Vector3> vertices;
    // Four per character; a layout sets them from the colour in force (<#RRGGBB> or `color`) with
    // `color`'s alpha. Drawing uses these as they stand (not multiplied by `color` again).
    std::vector<Color32> colors32;

    int lineCount = 0;
    std::vector<RichLineInfo> lineInfo;
    // Pixels per unit the glyph boxes were measured at: a glyph is drawn pointSize x this high.
    float pixelsPerUnit = 1.0f;
    // The font size used (the best-fit size with auto sizing), units.
    float fontSize = 0;
};

// A UI graphic drawing text with tags: links, marks behind words, colours, bold, italic and
// sizes, laid out with the font's metrics (TextMetrics, as Text) or the fixed advance. Every
// character has a quad of four vertices and four colours that may be edited and pushed back
// for drawing (reveals, mirrored glyphs). Malformed tags show as plain characters; a layout
// that fails leaves an empty textInfo and a log line, never an exception.
class RichText : public Graphic {
public:
    ~RichText() override;

    std::string text;          // tags: <link="id">..</link>, <mark=#RRGGBBAA>..</mark>,
                               // <#RRGGBB> or <color=#RRGGBB>..</color>, <b>, <i>, <size=N>
    std::string font;          // font asset name ("" = the default face)
    float fontSize = 36.0f;    // units
    float lineSpacing = 0.0f;  // extra space between lines, in hundredths of the font size
    bool richText = true;      // false: tags shown as plain characters
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool enableWordWrapping = true;
    // Best fit: the largest whole size from fontSizeMax down to fontSizeMin at which the text
    // fits its rectangle without breaking a word (fontSize is then unused).
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f, fontSizeMax = 72.0f;

    // Lays the text out now from the current text, rectangle, font and colour (a change of any of
    // them also marks the layout stale; textInfo() lays out again when stale). Resets vertices and
    // colours from the layout.
    void ForceMeshUpdate();
    // The current layout (laid out first when stale). Vertices and colours may be edited in place.
    RichTextInfo& textInfo();
    // Keeps the edited vertices / colours for drawing (until the next layout).
    void UpdateVertexData();
    // Index into textInfo().linkInfo of the link under a screen point, or -1. `camera` is null for a
    // screen-space overlay canvas.
    static int FindIntersectingLink(RichText& text, const Vector2& screenPosition, const Camera* camera);

    // What the presenter draws: the layout (laid out first when stale) with the vertices and
    // colours last kept (by a layout or UpdateVertexData).
    const RichTextInfo& drawInfo() const;
    // Pixels per unit: the canvas's scale factor (1 without a canvas).
    float pixelsPerUnit() const;

private:
    // Everything a layout reads; a difference makes it stale.
    struct Inputs {
        std::string text, font;
        float fontSize = 0, lineSpacing = 0, fontSizeMin = 0, fontSizeMax = 0;
        bool richText = true, wrap = true, autoSize = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Vector2 size;
        Color color;
        float pixelsPerUnit = 1;
        const void* metrics = nullptr;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;
    void LayOutIfStale() const;
    void LayOut(const Inputs& in) const;

    mutable RichTextInfo info_;
    mutable RichTextInfo drawn_;
    mutable Inputs laidOut_;
    mutable bool hasLayout_ = false;
};

}  // namespace engine
