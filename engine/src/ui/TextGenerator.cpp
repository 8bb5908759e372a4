/*
 * Lays a string out as lines, an overall size and one quad per UTF-16 unit kept. Populate removes
 * rich text tags, picks a pixel size, wraps at that size and places the characters around the
 * pivot; the preferred size queries run the same path with altered settings. Wrapping, best fit
 * and placement must measure text alike, or lines would break at one width and be drawn at
 * another.
 */
#include "engine/ui/TextGenerator.h"

#include <cmath>

#include "engine/core/Utf.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
// Matches a known tag name exactly, with an optional leading slash or a value after an equals
// sign. On success `end` is the index just past the closing bracket; on failure it is not written,
// so callers may read it only after true. An unknown name stays in the text as ordinary
// characters.
bool IsTag(const std::u16string& s, size_t at, size_t& end) {
    static const char16_t* names[] = {u"b", u"i", u"color", u"size", u"material", u"quad"};
    if (s[at] != u'<') return false;
    size_t close = s.find(u'>', at);
    if (close == std::u16string::npos) return false;
    std::u16string inner = s.substr(at + 1, close - at - 1);
    if (!inner.empty() && inner[0] == u'/') inner = inner.substr(1);
    size_t eq = inner.find(u'=');
    std::u16string name = inner.substr(0, eq);
    for (const char16_t* n : names)
        if (name == n) {
            end = close + 1;
            return true;
        }
    return false;
}

float WidthOf(const std::u16string& line, float fontPx) { return TextMetrics::LineWidth(line, fontPx); }

// Room for a line `width` wide: a hair of slack so a line that fits exactly is not broken.
bool FitsIn(float w, float width, float fontPx) { return w <= width + 1e-4f * TextGenerator::kAdvance * fontPx; }

struct Layout {
    std::vector<std::u16string> lines;
    Vector2 size;
};

Layout LayOut(const std::u16string& text, float fontPx, const TextGenerationSettings& s, float boxW) {
    Layout l;
    // Wrap returns one empty line for empty text; leaving here keeps the line count at zero.
    if (text.empty()) return l;
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    // A negative width makes Wrap break at newlines only.
    l.lines = TextGenerator::Wrap(text, fontPx, wrap ? boxW : -1.0f);
    float w = 0;
    for (auto& line : l.lines) w = std::fmax(w, WidthOf(line, fontPx));
    l.size = Vector2(w, static_cast<float>(l.lines.size()) * fontPx * TextGenerator::kLineHeight * s.lineSpacing);
    return l;
}

float WidestWord(const std::u16string& text, float fontPx) {
    float best = 0;
    size_t start = 0;
    // Runs one step past the end so that the last word is closed in the same way as one followed
    // by a blank.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u'\n') continue;
        if (i > start) best = std::fmax(best, WidthOf(text.substr(start, i - start), fontPx));
        start = i + 1;
    }
    return best;
}

// With Wrap, a size that must break a word does not fit.
bool Fits(const Layout& l, const TextGenerationSettings& s, const Vector2& box, float fontPx,
          const std::u16string& text) {
    if (s.horizontalOverflow == HorizontalWrapMode::Wrap) {
        if (l.size.x > box.x + 1e-3f) return false;
        // Wrap has already split such a word, so the line widths may no longer show it; the
        // unbroken text has to be measured.
        if (WidestWord(text, fontPx) > box.x + 1e-3f) return false;
    }
    // Height counts only under Truncate. If neither direction is limited, each size fits and best
    // fit settles on the largest.
    if (s.verticalOverflow == VerticalWrapMode::Truncate && l.size.y > box.y + 1e-3f) return false;
    return true;
}
}  // namespace

std::u16string TextGenerator::Visible(const std::string& text, bool richText) {
    std::u16string s = Utf::ToUtf16(text);
    if (!richText) return s;
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t end;
        if (IsTag(s, i, end)) {
            i = end;
            continue;
        }
        out.push_back(s[i++]);
    }
    return out;
}

std::vector<std::u16string> TextGenerator::Wrap(const std::u16string& text, float fontPx, float width) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(u'\n', start);
        std::u16string para = text.substr(start, nl == std::u16string::npos ? std::u16string::npos : nl - start);
        // The negated comparison also catches a NaN size. Lines pushed here keep their trailing
        // blanks, unlike wrapped ones.
        if (width < 0 || !(fontPx > 0)) {
            lines.push_back(para);
        } else {
            std::u16string line;
            auto fits = [&](const std::u16string& s) { return FitsIn(WidthOf(s, fontPx), width, fontPx); };
            auto trimmed = [](std::u16string s) {
                while (!s.empty() && s.back() == u' ') s.pop_back();
                return s;
            };
            size_t i = 0;
            while (i < para.size()) {
                // The next word with the blanks after it.
                size_t j = i;
                while (j < para.size() && para[j] != u' ') ++j;
                size_t wordEnd = j;
                while (j < para.size() && para[j] == u' ') ++j;
                std::u16string word = para.substr(i, wordEnd - i);
                std::u16string blanks = para.substr(wordEnd, j - wordEnd);
                if (!line.empty() && !fits(trimmed(line + word))) {
                    // Blanks at the break are dropped, so they do not shift a centred or
                    // right-aligned line.
                    lines.push_back(trimmed(line));
                    line.clear();
                }
                // With room for four equal characters, a word of ten gives lines of four and four,
                // and the last two start a line that later words can join.
                while (!word.empty() && !fits(word)) {  // a word wider than the box breaks where it overflows
                    if (!line.empty()) {
                        lines.push_back(line);
                        line.clear();
                    }
                    // At least one unit is taken even if it is wider than the box; otherwise the
                    // loop would never end.
                    size_t n = 1;
                    while (n < word.size() && fits(word.substr(0, n + 1))) ++n;
                    lines.push_back(word.substr(0, n));
                    word = word.substr(n);
                }
                line += word;
                line += blanks;
                i = j;
            }
            // Pushed even when empty, so a blank paragraph keeps its height and text ending in a
            // newline gets a final empty line.
            lines.push_back(trimmed(line));
        }
        if (nl == std::u16string::npos) break;
        start = nl + 1;
    }
    return lines;
}

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& s) {
    const float scale = s.scaleFactor > 0 ? s.scaleFactor : 1.0f;
    const Vector2 box = s.generationExtents * scale;
    const std::u16string visible = Visible(text, s.richText);
    // From here on, sizes are whole pixels after scaling: 14 at scale 1.5 becomes 21.
    int px = static_cast<int>(std::lround(s.fontSize * scale));
    Layout l = LayOut(visible, static_cast<float>(px), s, box.x);
    if (s.resizeTextForBestFit) {
        int maxPx = static_cast<int>(std::lround(s.resizeTextMaxSize * scale));
        int minPx = static_cast<int>(std::lround(s.resizeTextMinSize * scale));
        if (minPx < 1) minPx = 1;
        // With the limits in order, the search below tries at least one size.
        if (maxPx < minPx) maxPx = minPx;
        px = minPx;
        // Goes from large to small and stops at the first fit; if none fits, px stays at minPx.
        // Each step is a full layout, so a wide range costs time on long text.
        for (int size = maxPx; size >= minPx; --size) {
            Layout t = LayOut(visible, static_cast<float>(size), s, box.x);
            if (Fits(t, s, box, static_cast<float>(size), visible)) {
                px = size;
                break;
            }
        }
        l = LayOut(visible, static_cast<float>(px), s, box.x);
    }
    // Set even without best fit, and in scaled pixels rather than font units.
    fontSizeUsedForBestFit = px;
    lines = l.lines;
    lineCount = static_cast<int>(lines.size());
    size = l.size;
    // PlaceCharacters reads the `lines` member, so it has to run after the assignment above.
    PlaceCharacters(static_cast<float>(px), s, box);
}

void TextGenerator::PlaceCharacters(float fontPx, const TextGenerationSettings& s, const Vector2& box) {
    characters.clear();
    verts.clear();
    const float lineHeight = fontPx * kLineHeight * s.lineSpacing;
    const float block = lineHeight * static_cast<float>(lines.size());
    // The pivot is the origin: a box 200 wide with pivot x 0.5 starts at -100.
    const float left = -s.pivot.x * box.x, bottom = -s.pivot.y * box.y;
    // The spare height is shared out by the anchor. For box height 100, pivot 0.5, block 40 and
    // fraction 0.5, top is -50 + 100 - 30 = 20, and the block reaches down to -20. A block taller
    // than the box makes the spare height negative and spills over.
    const float top = bottom + box.y - (box.y - block) * AnchorFractionY(s.textAnchor);
    TextMetrics* m = TextMetrics::Current();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u16string& line = lines[i];
        float pen = left + (box.x - WidthOf(line, fontPx)) * AnchorFractionX(s.textAnchor);
        const float y1 = top - lineHeight * static_cast<float>(i), y0 = y1 - lineHeight;
        // Adds one character and its four corners (bottom left, top left, top right, bottom
        // right), which keeps entry k of `characters` matched to vertices 4k to 4k + 3.
        auto quad = [&](char16_t c, float x0, float x1) {
            characters.push_back(c);
            verts.insert(verts.end(), {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)});
        };
        char32_t prev = 0;
        for (size_t k = 0; k < line.size(); ++k) {
            char32_t c = line[k];
            const bool pair =
                c >= 0xD800 && c < 0xDC00 && k + 1 < line.size() && line[k + 1] >= 0xDC00 && line[k + 1] < 0xE000;
            // Joins the two halves into one code point: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (line[k + 1] - 0xDC00);
            // Without metrics a pair counts as two advances, as in TextMetrics::LineWidth, so the
            // pen ends at the width used for alignment.
            float advance = kAdvance * fontPx * (pair ? 2.0f : 1.0f);
            if (m) {
                if (prev) pen += m->Kerning(prev, c, fontPx);
                advance = m->Advance(c, fontPx);
            }
            prev = c;
            quad(line[k], pen, pen + advance);
            pen += advance;
            // The first half carries the whole advance; the second gets a quad of no width, so
            // there is still one quad per unit.
            if (pair) quad(line[++k], pen, pen);
        }
        // Marks each line end except the last, including breaks made by wrapping. Removed tags and
        // blanks have no entry, so an index here is not an index into the source string.
        if (i + 1 < lines.size()) quad(u'\n', pen, pen);
    }
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& s) {
    TextGenerationSettings u = s;
    u.horizontalOverflow = HorizontalWrapMode::Overflow;
    u.resizeTextForBestFit = false;
    // Scale 1 gives the result in font units, independent of the canvas.
    u.scaleFactor = 1.0f;
    TextGenerator g;
    g.Populate(text, u);
    return g.size.x;
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& s) {
    // The overflow mode is kept, unlike for width, so wrapping at the given extents counts towards
    // the height.
    TextGenerationSettings u = s;
    u.resizeTextForBestFit = false;
    u.scaleFactor = 1.0f;
    TextGenerator g;
    g.Populate(text, u);
    return g.size.y;
}

}  // namespace engine
