/*
 * Lays out rich text and keeps two results: info_, which callers may edit through textInfo, and
 * drawn_, which drawInfo hands out. A snapshot of the inputs decides whether a layout is still
 * good, so changed fields are noticed at the next read and need no setter. A new layout overwrites
 * both results; UpdateVertexData carries a caller's edited vertices and colours across to drawn_.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMetrics.h"

#include "ui/RichTextLayout.h"

namespace engine {

ENGINE_COPYABLE(RichText);

// Each class's table of virtual functions lives here, so using the class links this declaration.
RichText::~RichText() = default;

float RichText::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

// A field that affects the layout must be copied here and compared in Inputs, or a change to it
// leaves the old layout in use.
RichText::Inputs RichText::CurrentInputs() const {
    Inputs in;
    in.text = text;
    in.font = font;
    in.fontSize = fontSize;
    in.lineSpacing = lineSpacing;
    in.fontSizeMin = fontSizeMin;
    in.fontSizeMax = fontSizeMax;
    in.richText = richText;
    in.wrap = enableWordWrapping;
    in.autoSize = enableAutoSizing;
    in.alignment = alignment;
    RectTransform* rt = rectTransform();
    in.size = rt ? rt->rect().size() : Vector2::zero();
    in.color = color;
    in.pixelsPerUnit = pixelsPerUnit();
    in.metrics = TextMetrics::Current();
    return in;
}

void RichText::LayOutIfStale() const {
    Inputs in = CurrentInputs();
    if (!hasLayout_ || !(in == laidOut_)) LayOut(in);
}

void RichText::LayOut(const Inputs& in) const {
    // Recorded before the work, so a layout that throws leaves empty info and is not tried again
    // until an input changes or ForceMeshUpdate runs.
    laidOut_ = in;
    hasLayout_ = true;
    try {
        RichLayoutSettings s;
        s.fontSize = in.fontSize;
        s.lineSpacing = in.lineSpacing;
        s.alignment = in.alignment;
        s.wrap = in.wrap;
        RectTransform* rt = rectTransform();
        s.rect = rt ? rt->rect() : Rect();
        s.pixelsPerUnit = in.pixelsPerUnit;
        s.color = in.color;
        s.metrics = TextMetrics::Current();
        const RichMarkup markup = ParseRichMarkup(in.text, in.richText, in.color);
        // Non-finite limits skip the search, as converting them to int is undefined.
        if (in.autoSize && std::isfinite(in.fontSizeMin) && std::isfinite(in.fontSizeMax)) {
            // Whole sizes from the largest down; the smallest when none fits.
            const int hi = static_cast<int>(std::floor(std::min(in.fontSizeMax, 4096.0f)));
            const int lo = std::max(1, static_cast<int>(std::ceil(in.fontSizeMin)));
            // Used if no size fits: limits 10.2 and 24.7 try 24 down to 11 and fall back to 11.
            // With the maximum below the minimum nothing is tried, and the rounded-down maximum,
            // at least 1, is used.
            s.fontSize = static_cast<float>(std::min(lo, std::max(hi, 1)));
            for (int size = hi; size >= lo; --size) {
                RichLayoutSettings t = s;
                t.fontSize = static_cast<float>(size);
                bool fits = false;
                RichTextInfo trial = LayOutRichText(markup, t, &fits);
                if (fits) {
                    info_ = std::move(trial);
                    drawn_ = info_;
                    return;
                }
            }
        }
        info_ = LayOutRichText(markup, s);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[ui] rich text layout failed: ") + e.what());
        info_ = RichTextInfo();
    }
    drawn_ = info_;
}

void RichText::ForceMeshUpdate() { LayOut(CurrentInputs()); }

RichTextInfo& RichText::textInfo() {
    LayOutIfStale();
    return info_;
}

void RichText::UpdateVertexData() {
    // Only a first layout is made here. Laying out again for changed inputs would throw away the
    // edits about to be copied.
    if (!hasLayout_) LayOutIfStale();
    drawn_.vertices = info_.vertices;
    drawn_.colors32 = info_.colors32;
}

const RichTextInfo& RichText::drawInfo() const {
    LayOutIfStale();
    return drawn_;
}

int RichText::FindIntersectingLink(RichText& text, const Vector2& screenPosition, const Camera* camera) {
    RectTransform* rt = text.rectTransform();
    if (!rt) return -1;
    Vector2 p;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPosition, const_cast<Camera*>(camera), p))
        return -1;
    // A stale layout is redone first, so hits match the current text.
    const RichTextInfo& info = text.textInfo();
    // A link is hit on each of its lines across the line's height, from its first pen to its last
    // character's advance.
    for (size_t l = 0; l < info.linkInfo.size(); ++l) {
        const RichLinkInfo& link = info.linkInfo[l];
        int line = -1;
        float x0 = 0, x1 = 0;
        auto hit = [&] {
            if (line < 0 || line >= static_cast<int>(info.lineInfo.size())) return false;
            const RichLineInfo& li = info.lineInfo[static_cast<size_t>(line)];
            return p.x >= x0 && p.x <= x1 && p.y >= li.descender && p.y <= li.ascender;
        };
        // Clamped to characterCount, so a link range reaching past the end stops at the last
        // character.
        const int end = std::min(info.characterCount, link.linkTextfirstCharacterIndex + link.linkTextLength);
        for (int c = std::max(0, link.linkTextfirstCharacterIndex); c < end; ++c) {
            const RichCharacterInfo& ci = info.characterInfo[static_cast<size_t>(c)];
            if (ci.codepoint == u'\n') continue;
            if (ci.lineNumber != line) {
                // The line just left is tested before its span is overwritten; on the first
                // character line is -1 and hit() is false.
                if (hit()) return static_cast<int>(l);
                line = ci.lineNumber;
                x0 = ci.origin.x, x1 = ci.origin.x + ci.advance;
            }
            x0 = std::min(x0, ci.origin.x);
            x1 = std::max(x1, ci.origin.x + ci.advance);
        }
        // The link's last line has no line change after it, so it is tested here.
        if (hit()) return static_cast<int>(l);
    }
    return -1;
}

}  // namespace engine
