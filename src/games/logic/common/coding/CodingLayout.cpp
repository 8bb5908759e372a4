/*
 * Pure arithmetic from two heights, an entry count and the line mode to a full set of sizes and
 * anchors; it touches no scene object.
 */
#include "games/logic/common/coding/CodingLayout.h"

#include <cmath>

namespace vandoria {

using engine::Vector2;

// With h = 95 and n = 4 the margin is ceil(9.5) = 10, a cell 95 - 20 = 75 and the palette 20 + 30
// + 300 = 350 wide.
CodingLayout CodingLayout::Compute(float h, float h2, int n, bool twoLines) {
    CodingLayout l;
    const float m = std::ceil(h / static_cast<float>(MARGIN_BASE));
    const float c = h - 2 * m;
    const float fn = static_cast<float>(n);
    l.margin = m;
    l.paletteCell = c;
    l.paletteWidth = 2 * m + m * (fn - 1) + c * fn;
    // Two lines share three margins: h2 = 190 gives (190 - 30) / 2 = 80, and a bar of 400 + 60 =
    // 460.
    l.slot = twoLines ? (h2 - 3 * m) / 2 : h2 - 2 * m;
    l.barWidth = ACTIONS_PER_LINE * l.slot + (ACTIONS_PER_LINE + 1) * m;
    l.barHeight = 2 * h2;
    l.barShift = (2 * m + 1.1f * c) / 2;
    l.playPanelWidth = c;
    l.playPanelX = c / 2 - m;
    l.playButtonWidth = c + 4 * m;
    l.playButtonX = c / 2 + m;
    if (twoLines) {
        l.barAnchorMax = Vector2(0.5f, 0.7f);
        l.paletteAnchorMin = Vector2(0.5f, 0.7f);
        l.paletteAnchorMax = Vector2(0.5f, 1.0f);
        l.playAnchorMin = Vector2(1.0f, 0.5f);
        l.cornerRadii = engine::Vector4(20, 0, 20, 20);
    } else {
        l.barAnchorMax = Vector2(0.5f, 0.35f);
        l.paletteAnchorMin = Vector2(0.5f, 0.35f);
        l.paletteAnchorMax = Vector2(0.5f, 0.65f);
        l.playAnchorMin = Vector2(1.0f, 0.0f);
        l.cornerRadii = engine::Vector4(20, 0, 0, 20);
    }
    l.playAnchorMax = Vector2(1.0f, 1.0f);
    return l;
}

}  // namespace vandoria
