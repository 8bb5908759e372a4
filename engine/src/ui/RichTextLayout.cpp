/*
 * Turns marked-up text into placed glyph quads in two stages. The parser walks the text as UTF-16,
 * keeps the open styles on stacks and counters, and emits a run per character with the style in
 * force there. The layout resolves each run's size, measures it, cuts the runs into lines, stacks
 * the lines downward from y = 0, and then shifts them into the rectangle by the alignment. The run
 * index ties the stages together: sizes, advances and character records use it directly, vertices
 * use it times four, and links and marks are ranges of it.
 */
#include "ui/RichTextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Ascii.h"
#include "engine/core/Utf.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

// A tag is short: a '<' with no '>' within this many units is a plain character.
constexpr size_t kMaxTag = 256;
// Sizes beyond this are a damaged script, not a font size.
constexpr float kMaxSize = 4096.0f;
// The slant of italic glyphs (x per unit of height above the baseline).
constexpr float kItalicSlant = 0.2f;
const Color kDefaultMark(1.0f, 0.92f, 0.016f, 0.25f);

// A size kept as a factor of the base plus units, because the base is not known until layout.
// "<size=50%>" followed by "<size=+4>" gives {0.5, 4}, which at base 36 resolves to 22.
struct Size {
    float scale = 1, add = 0;
};

// The whole string has to be the number: strtof stops at the first character it can't read, so
// "12px" leaves `end` short and fails. The finite test turns away "inf", "nan" and overflow. `out`
// may be written even when the result is false.
bool ParseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// Names are tried before the length test, because "blue" or "green" would otherwise be refused
// there for lacking a '#'.
bool ParseColor(const std::string& value, Color& out) {
    static const struct {
        const char* name;
        Color color;
    } named[] = {{"white", Color::white()},
                 {"black", Color::black()},
                 {"red", Color::red()},
                 {"green", Color::green()},
                 {"blue", Color::blue()},
                 {"grey", Color(0.5f, 0.5f, 0.5f, 1)},
                 {"yellow", Color::yellow()},
                 {"orange", Color(1, 0.5f, 0, 1)},
                 {"purple", Color(0.627f, 0.125f, 0.941f, 1)}};
    for (const auto& n : named)
        if (Ascii::ToLower(value) == n.name) {
            out = n.color;
            return true;
        }
    if (value.size() == 4 || value.size() == 5) {  // #RGB, #RGBA
        if (value[0] != '#') return false;
        std::string full = "#";
        // Each digit is doubled, so "#f80" is read as "#ff8800".
        for (size_t i = 1; i < value.size(); ++i) full += std::string(2, value[i]);
        return Color::TryParseHtmlString(full, out);
    }
    return value.size() > 1 && value[0] == '#' && Color::TryParseHtmlString(value, out);
}

// Removes one pair of matching quotes; mismatched ones stay part of the value. The size test stops
// a lone quote from counting as both ends of a pair.
std::string Unquoted(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Good for one text: Run moves the result out and does not reset the stacks.
class Parser {
public:
    Parser(const Color& color) : base_(color) {}

    RichMarkup Run(const std::string& text, bool tags) {
        const std::u16string s = Utf::ToUtf16(text);
        for (size_t i = 0; i < s.size();) {
            if (tags && s[i] == u'<') {
                // The nearest '>' within reach, with no '<' before it.
                size_t close = i + 1;
                // The limit counts the '<' itself. Stopping at a second '<' lets "1 < 2 <b>x" keep
                // its first '<' as text and still read the <b>.
                const size_t reach = std::min(s.size(), i + kMaxTag);
                while (close < reach && s[close] != u'>' && s[close] != u'<') ++close;
                // Tag changes no state when it returns false, so a refused tag simply falls
                // through: its '<' becomes a run and scanning resumes at the next character.
                if (close < reach && s[close] == u'>' && Tag(Utf::ToUtf8(s.substr(i + 1, close - i - 1)))) {
                    i = close + 1;
                    continue;
                }
            }
            RichRun r;
            r.unit = s[i];
            r.codepoint = s[i];
            size_t n = 1;
            // A surrogate pair makes one run and advances by two units; `unit` then holds just the
            // high half. An unpaired surrogate becomes a run of its own with its raw value.
            if (s[i] >= 0xD800 && s[i] < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
                // For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                r.codepoint = 0x10000 + ((static_cast<char32_t>(s[i]) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
                n = 2;
            }
            r.color = colors_.empty() ? base_ : colors_.back();
            r.sizeScale = sizes_.empty() ? 1.0f : sizes_.back().scale;
            r.sizeUnits = sizes_.empty() ? 0.0f : sizes_.back().add;
            r.bold = bold_ > 0;
            r.italic = italic_ > 0;
            r.link = link_;
            r.mark = marks_.empty() ? -1 : marks_.back();
            out_.runs.push_back(r);
            i += n;
        }
        // Links and marks left open run to the end.
        if (link_ >= 0) CloseLink();
        while (!marks_.empty()) CloseMark();
        // A member is not moved implicitly by return, so without std::move the vectors would be
        // copied.
        return std::move(out_);
    }

private:
    // Link and mark positions are counted in runs, so tags take up no place and a surrogate pair
    // counts once.
    int count() const { return static_cast<int>(out_.runs.size()); }

    // Needs an open link, since link_ is used as an index; callers test it first. The length is
    // what was emitted since the link opened.
    void CloseLink() {
        RichLinkInfo& l = out_.links[static_cast<size_t>(link_)];
        l.linkTextLength = count() - l.linkTextfirstCharacterIndex;
        link_ = -1;
    }
    // Closes the innermost mark and needs one to be open. In "<mark>a<mark>b</mark>c</mark>" the
    // inner mark gets length 1 and the outer 3.
    void CloseMark() {
        RichMarkInfo& m = out_.marks[static_cast<size_t>(marks_.back())];
        m.length = count() - m.firstCharacterIndex;
        marks_.pop_back();
    }
    // A tag colour keeps the text colour's alpha as a factor.
    Color Tinted(const Color& c) const { return Color(c.r, c.g, c.b, c.a * base_.a); }

    // Applies a tag (the text between '<' and '>'); false when it is not one.
    bool Tag(const std::string& inner) {
        if (inner.empty()) return false;
        // The short form <#f80> pushes onto the same stack as <color=...>, so </color> ends it
        // too.
        if (inner[0] == '#') {
            Color c;
            if (!ParseColor(inner, c)) return false;
            colors_.push_back(Tinted(c));
            return true;
        }
        const bool closing = inner[0] == '/';
        const std::string body = closing ? inner.substr(1) : inner;
        const size_t eq = body.find('=');
        const std::string name = Ascii::ToLower(body.substr(0, eq));
        const bool hasValue = eq != std::string::npos;
        const std::string value = hasValue ? Unquoted(body.substr(eq + 1)) : std::string();
        // A closing tag with nothing open is still accepted and vanishes from the text. The
        // counters stop at 0 so that a stray </b> can't cancel a later <b>.
        if (closing) {
            if (hasValue) return false;
            if (name == "color") {
                if (!colors_.empty()) colors_.pop_back();
            } else if (name == "b") {
                bold_ = std::max(0, bold_ - 1);
            } else if (name == "i") {
                italic_ = std::max(0, italic_ - 1);
            } else if (name == "size") {
                if (!sizes_.empty()) sizes_.pop_back();
            } else if (name == "link") {
                if (link_ >= 0) CloseLink();
            } else if (name == "mark") {
                if (!marks_.empty()) CloseMark();
            } else {
                return false;
            }
            return true;
        }
        if (name == "b" || name == "i") {
            if (hasValue) return false;
            // Counted, not flagged: in "<b><b>x</b>y" the y is still bold.
            ++(name == "b" ? bold_ : italic_);
            return true;
        }
        if (name == "color") {
            Color c;
            if (!ParseColor(value, c)) return false;
            colors_.push_back(Tinted(c));
            return true;
        }
        if (name == "size") return SizeTag(value);
        if (name == "link") {
            if (!hasValue) return false;
            // Links don't nest, as link_ holds a single index: opening one ends the link before
            // it.
            if (link_ >= 0) CloseLink();
            link_ = static_cast<int>(out_.links.size());
            out_.links.push_back(RichLinkInfo{value, count(), 0});
            return true;
        }
        if (name == "mark") {
            // A bare <mark> takes the default, but a value that can't be read makes the tag plain
            // text. The colour is stored as given, without the base alpha that Tinted applies to
            // text colours.
            Color c = kDefaultMark;
            if (hasValue && !ParseColor(value, c)) return false;
            marks_.push_back(static_cast<int>(out_.marks.size()));
            out_.marks.push_back(RichMarkInfo{count(), 0, c});
            return true;
        }
        return false;
    }

    // <size=N> (units), <size=N%> (of the size in force), <size=+N> / <size=-N> (added to it).
    bool SizeTag(const std::string& value) {
        // The new size is built from the one in force and pushed whole, so </size> needs only a
        // pop to restore the outer size.
        Size cur = sizes_.empty() ? Size() : sizes_.back(), next;
        float v = 0;
        // The '%' is tested before the sign, so "+50%" means half the current size, not an
        // addition.
        if (!value.empty() && value.back() == '%') {
            if (!ParseNumber(value.substr(0, value.size() - 1), v) || v < 0) return false;
            // Both parts are scaled, so a percentage also works inside an absolute size: 50% of
            // {0, 20} is {0, 10}.
            next = {cur.scale * v / 100.0f, cur.add * v / 100.0f};
        } else if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
            // The sign stays in the string and is read by ParseNumber. The sum may drop below zero
            // here; layout clamps the resolved size.
            if (!ParseNumber(value, v)) return false;
            next = {cur.scale, cur.add + v};
        } else {
            if (!ParseNumber(value, v) || v < 0) return false;
            // A zero scale cancels the base, leaving N units whatever the font size is.
            next = {0, v};
        }
        sizes_.push_back(next);
        return true;
    }

    Color base_;
    RichMarkup out_;
    std::vector<Color> colors_;
    std::vector<Size> sizes_;
    std::vector<int> marks_;
    int bold_ = 0, italic_ = 0, link_ = -1;
};

// The font's measures in units, read at the pixel size the glyphs are drawn at.
struct Measure {
    // Null selects the fixed advance and line height. Otherwise sizes go in multiplied by ppu and
    // results come back divided by it: at ppu 2, size 36 is measured at 72, and an advance of 40
    // pixels returns as 20 units.
    TextMetrics* metrics;
    float ppu;

    float Advance(char32_t c, float size) const {
        if (c == u'\n' || c == u'\r') return 0;
        if (c == u'\t') return 4 * Advance(u' ', size);
        if (!metrics) return TextGenerator::kAdvance * size * (c > 0xFFFF ? 2.0f : 1.0f);
        return metrics->Advance(c, size * ppu) / ppu;
    }
    float Kerning(char32_t a, char32_t b, float size) const {
        return metrics ? metrics->Kerning(a, b, size * ppu) / ppu : 0.0f;
    }
    float Ascender(float size) const {
        return metrics ? metrics->Ascender(size * ppu) / ppu : 0.8f * TextGenerator::kLineHeight * size;
    }
    float Descender(float size) const {
        return metrics ? metrics->Descender(size * ppu) / ppu : -0.2f * TextGenerator::kLineHeight * size;
    }
    // The ink box from the pen, y up.
    Rect Box(char32_t c, float size, float advance) const {
        // Without metrics, or when GlyphBox returns false, the box is the character's cell: its
        // advance wide, from descender to ascender.
        Rect b;
        if (metrics && metrics->GlyphBox(c, size * ppu, b))
            return Rect(b.x / ppu, b.y / ppu, b.width / ppu, b.height / ppu);
        return Rect::MinMaxRect(0, Descender(size), advance, Ascender(size));
    }
};

// Blanks get no visible quad and don't count in a line's width when they trail. U+00A0 is blank
// here but absent from IsBreak, so it keeps two words on one line.
bool IsBlank(char32_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xA0 || (c >= 0x2000 && c <= 0x200F) ||
           c == 0x3000 || c == 0xFEFF;
}
// Where a line may break: after these.
bool IsBreak(char32_t c) { return c == u' ' || c == u'\t' || c == 0x200B || c == 0x3000; }

// A line as a range of runs. It includes the '\n' or blank that ended it, so the spans cover the
// runs without gaps and each run lands on exactly one line.
struct Span {
    int first = 0, count = 0;
};

}  // namespace

RichMarkup ParseRichMarkup(const std::string& text, bool tags, const Color& color) {
    return Parser(color).Run(text, tags);
}

RichTextInfo LayOutRichText(const RichMarkup& markup, const RichLayoutSettings& s, bool* fits) {
    RichTextInfo info;
    // ppu is a divisor in Measure, so zero, negative and non-finite values become 1.
    const float ppu = s.pixelsPerUnit > 0 && std::isfinite(s.pixelsPerUnit) ? s.pixelsPerUnit : 1.0f;
    const Measure m{s.metrics, ppu};
    const float base = std::isfinite(s.fontSize) ? std::clamp(s.fontSize, 0.0f, kMaxSize) : 0.0f;
    info.pixelsPerUnit = ppu;
    info.fontSize = base;
    info.linkInfo = markup.links;
    info.markInfo = markup.marks;
    const int n = static_cast<int>(markup.runs.size());
    info.characterCount = n;
    if (fits) *fits = true;
    // Empty markup ends here with no lines and `fits` true; links and marks of length 0 are still
    // handed over.
    if (n == 0) return info;

    std::vector<float> size(n), adv(n);
    for (int i = 0; i < n; ++i) {
        const RichRun& r = markup.runs[static_cast<size_t>(i)];
        const float v = base * r.sizeScale + r.sizeUnits;
        // The finite test comes first because clamp would let a NaN through. A size pushed below
        // zero by <size=-N> becomes 0.
        size[i] = std::isfinite(v) ? std::clamp(v, 0.0f, kMaxSize) : 0.0f;
        adv[i] = m.Advance(r.codepoint, size[i]);
    }
    auto cp = [&](int i) { return markup.runs[static_cast<size_t>(i)].codepoint; };
    // Kerning applies just between neighbours of equal size on one line; `start` is the line's
    // first run, which never kerns with the line above.
    auto kern = [&](int i, int start) {
        return i > start && size[i] == size[i - 1] ? m.Kerning(cp(i - 1), cp(i), size[i]) : 0.0f;
    };
    auto widthOf = [&](int from, int to) {
        float w = 0;
        for (int j = from; j < to; ++j) w += kern(j, from) + adv[j];
        return w;
    };

    // Lines: break at '\n' and, wrapping, after the last blank before a character that would pass
    // the width (a word wider than the line breaks where it overflows).
    const float width = s.rect.width;
    // Tolerance for rounding, so that text in a rectangle exactly as wide as its measure doesn't
    // wrap. It grows with the width: 0.05 at 500.
    const float slack = 1e-4f * std::max(1.0f, width);
    std::vector<Span> lines;
    bool brokeWord = false;
    // While looping, `start` is the first run of the open line, `pen` the width from there up to
    // i, and lastBreak the latest break on that line, or -1.
    int start = 0, lastBreak = -1;
    float pen = 0;
    for (int i = 0; i < n; ++i) {
        const char32_t c = cp(i);
        if (c == u'\n') {
            // The '\n' belongs to the line it ends. After "a\n" the final push below adds an empty
            // line {2, 0}.
            lines.push_back({start, i - start + 1});
            start = i + 1, pen = 0, lastBreak = -1;
            continue;
        }
        // Blanks that allow a break never start a new line themselves; they may hang past the
        // edge.
        if (IsBreak(c)) {
            pen += kern(i, start) + adv[i];
            lastBreak = i;
            continue;
        }
        // With advances of 1 and width 3, "aa bbbb" becomes "aa ", "bbb", "b". It loops because
        // the piece of a word carried down may still be too wide with this character, and a second
        // pass then cuts before it. `i > start` leaves a character wider than the line alone on
        // it, which also ends the loop.
        while (s.wrap && width > 0 && i > start && pen + kern(i, start) + adv[i] > width + slack) {
            if (lastBreak >= start) {
                lines.push_back({start, lastBreak - start + 1});
                start = lastBreak + 1;
            } else {
                lines.push_back({start, i - start});
                start = i;
                brokeWord = true;
            }
            lastBreak = -1;
            // The runs after the break are summed afresh, as the new first run loses its kerning.
            pen = widthOf(start, i);
        }
        pen += kern(i, start) + adv[i];
    }
    lines.push_back({start, n - start});

    // Lines from the top: each as high as its largest character; the extra spacing between them.
    const float spacing = s.lineSpacing * 0.01f * base;
    info.lineInfo.resize(lines.size());
    std::vector<std::vector<float>> xs(lines.size());
    float baseline = 0, widest = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Span& sp = lines[l];
        RichLineInfo& li = info.lineInfo[l];
        float asc = 0, desc = 0;
        bool any = false;
        for (int i = sp.first; i < sp.first + sp.count; ++i) {
            // A '\n' in another size must not stretch the line it ends, but on a line of its own
            // it supplies the height.
            if (cp(i) == u'\n' && sp.count > 1) continue;
            asc = any ? std::max(asc, m.Ascender(size[i])) : m.Ascender(size[i]);
            desc = any ? std::min(desc, m.Descender(size[i])) : m.Descender(size[i]);
            any = true;
        }
        // Reached by the empty line after a final '\n', which takes the base size.
        if (!any) asc = m.Ascender(base), desc = m.Descender(base);
        // y points up and the block's top is 0. With ascent 8, descent -2 and no spacing, the
        // first baseline is -8 and the second is -8 - 2 - 8 = -18.
        baseline =
            l == 0 ? -asc : baseline + info.lineInfo[l - 1].descender - info.lineInfo[l - 1].baseline - asc - spacing;
        li.firstCharacterIndex = sp.first;
        li.characterCount = sp.count;
        li.baseline = baseline;
        li.ascender = baseline + asc;
        li.descender = baseline + desc;
        float x = 0;
        for (int i = sp.first; i < sp.first + sp.count; ++i) {
            x += kern(i, sp.first);
            xs[l].push_back(x);
            x += adv[i];
            // The width ends at the last visible character, so trailing blanks neither shift
            // centred text nor spoil the fit.
            if (!IsBlank(cp(i))) li.width = x;
        }
        widest = std::max(widest, li.width);
    }
    // The first line's ascender is 0, so the last descender negated is the height of the block.
    const float block = -info.lineInfo.back().descender;
    if (fits) *fits = !brokeWord && widest <= width + slack && block <= s.rect.height + slack;

    // Place the block in the rectangle and every character on its line.
    const float top = s.rect.yMax() - (s.rect.height - block) * AnchorFractionY(s.alignment);
    info.lineCount = static_cast<int>(lines.size());
    // Blanks get their records and four vertices as well, which is what makes vertexIndex = i * 4
    // hold.
    info.characterInfo.resize(static_cast<size_t>(n));
    info.vertices.resize(static_cast<size_t>(n) * 4);
    info.colors32.resize(static_cast<size_t>(n) * 4);
    for (size_t l = 0; l < lines.size(); ++l) {
        RichLineInfo& li = info.lineInfo[l];
        // Until here the lines were relative to the block's top; the baseline has to be moved
        // before the origins below use it.
        li.baseline += top, li.ascender += top, li.descender += top;
        const float x0 = s.rect.xMin() + (s.rect.width - li.width) * AnchorFractionX(s.alignment);
        for (int k = 0; k < li.characterCount; ++k) {
            const int i = li.firstCharacterIndex + k;
            const RichRun& r = markup.runs[static_cast<size_t>(i)];
            RichCharacterInfo& ci = info.characterInfo[static_cast<size_t>(i)];
            ci.character = r.unit;
            ci.codepoint = r.codepoint;
            ci.isVisible = !IsBlank(r.codepoint) && size[i] > 0;
            ci.vertexIndex = i * 4;
            ci.linkIndex = r.link;
            ci.markIndex = r.mark;
            ci.lineNumber = static_cast<int>(l);
            ci.pointSize = size[i];
            ci.bold = r.bold;
            ci.italic = r.italic;
            ci.advance = adv[i];
            ci.ascender = m.Ascender(size[i]);
            ci.descender = m.Descender(size[i]);
            ci.origin = Vector2(x0 + xs[l][static_cast<size_t>(k)], li.baseline);
            // A character that isn't drawn still gets corners, spanning its advance and line
            // height.
            const Rect box = ci.isVisible ? m.Box(r.codepoint, size[i], adv[i])
                                          : Rect::MinMaxRect(0, ci.descender, adv[i], ci.ascender);
            ci.bottomLeft = ci.origin + Vector2(box.xMin(), box.yMin());
            ci.topRight = ci.origin + Vector2(box.xMax(), box.yMax());
            const float slant = r.italic ? kItalicSlant : 0.0f;
            // The shear is measured from the baseline: a point 10 above it moves 2 to the right,
            // one below moves left. bottomLeft and topRight keep the upright box.
            auto at = [&](float x, float y) { return Vector3(x + (y - ci.origin.y) * slant, y, 0); };
            info.vertices[ci.vertexIndex + 0] = at(ci.bottomLeft.x, ci.bottomLeft.y);
            info.vertices[ci.vertexIndex + 1] = at(ci.bottomLeft.x, ci.topRight.y);
            info.vertices[ci.vertexIndex + 2] = at(ci.topRight.x, ci.topRight.y);
            info.vertices[ci.vertexIndex + 3] = at(ci.topRight.x, ci.bottomLeft.y);
            const Color32 c = Color32::From(r.color);
            for (int v = 0; v < 4; ++v) info.colors32[static_cast<size_t>(ci.vertexIndex + v)] = c;
        }
    }
    return info;
}

}  // namespace engine
