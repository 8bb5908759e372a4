/*
 * Computes banner sizes from the canvas without keeping any state. Companion and Npc turn the
 * canvas metrics into a BannerLayout, and the text functions then take their box from that layout
 * and the line count. Widths are shares of the canvas width and heights follow from the banner's
 * width.
 */
#include "ui/banner/BannerLayout.h"

#include <algorithm>

#include "util/text/Utf16.h"

namespace vandoria::BannerLayouts {

namespace {
float HeightShare(BannerLines lines) {
    switch (lines) {
        case BannerLines::One: return 0.36f;
        case BannerLines::Two: return 0.72f;
        case BannerLines::Expression: return 0.5f;
    }
    return 0.36f;
}
}  // namespace

BannerLayout Companion(const CanvasMetrics& m) {
    BannerLayout l;
    const float w = m.width;
    l.wB = w * (m.tablet ? 0.75f : 0.72f);
    l.hB = m.tablet ? l.wB / 6.0f : l.wB / 3.8f;
    l.xB = w * (m.tablet ? 0.14f : 0.20f);
    l.sC = 1.2f * l.hB;
    // A phone canvas 400 wide gives hB 75.8 and sC 90.9, so half the portrait, 45.5, beats 32. A
    // tablet canvas 1000 wide gives sC 150, and 80 beats 75.
    l.xC = std::max(w * 0.08f, l.sC * 0.5f);  // the whole portrait on the screen
    if (m.orientation == ORIENTATION_SCREEN::landscape)
        l.showScale = m.mobile ? 0.5f : 0.35f;
    else
        l.showScale = 1.0f;
    return l;
}

BannerTextBox CompanionText(const BannerLayout& l, bool tablet, BannerLines lines) {
    return {l.wB * (tablet ? 0.82f : 0.79f), l.hB * HeightShare(lines), l.wB * 0.03f};
}

float CompanionTopY(const CanvasMetrics& m, const BannerLayout& l, float cornerReach) {
    const float gap = m.height * 0.01f;
    const float portrait = l.sC * l.showScale;  // shown at the banner's scale
    // With height 800, reach 100 and a shown portrait of 90, this is 400 - 100 - 8 - 45 = 247,
    // which wins over 304.
    const float highest = m.height * 0.5f - std::max(cornerReach, 0.0f) - gap - portrait * 0.5f;
    return std::min(m.height * 0.38f, highest);
}

BannerLayout Npc(const CanvasMetrics& m) {
    BannerLayout l;
    const float w = m.width;
    if (m.orientation != ORIENTATION_SCREEN::landscape) {
        l.wB = w * 0.82f;
        l.hB = l.wB / 4.5f;
        l.xB = w * 0.085f;
    } else if (m.mobile) {
        l.wB = w * 0.60f;
        l.hB = l.wB / 8.5f;
        l.xB = w * 0.20f;
    } else {
        l.wB = w * 0.40f;
        l.hB = l.wB / 10.5f;
        l.xB = w * 0.25f;
    }
    l.sC = 1.2f * l.hB;
    l.xC = w * 0.08f;
    return l;
}

BannerTextBox NpcText(const BannerLayout& l, BannerLines lines) {
    return {l.wB * 0.9f, l.hB * HeightShare(lines), l.wB * 0.03f};
}

BannerLines LinesByLength(const std::string& msg) {
    // Counting bytes would be wrong for accented or Arabic letters, which take several in UTF-8.
    return Utf16::Length(msg) < 26 ? BannerLines::One : BannerLines::Two;
}

}  // namespace vandoria::BannerLayouts
