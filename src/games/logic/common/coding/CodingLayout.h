#pragma once
// The editor's sizes for one level, from the palette's and the bar's heights: the palette
// cells and margin, the slots, the widths of the palette, bar and play button, and the
// anchors and corner radii of the one-line and two-line layouts.
#include "engine/math/Math.h"

namespace vandoria {

struct CodingLayout {
    static constexpr int MARGIN_BASE = 10;
    static constexpr int ACTIONS_PER_LINE = 5;

    float margin = 0;        // m: the palette's height / 10, rounded up
    float paletteCell = 0;   // c: a palette block's side
    float paletteWidth = 0;  // 2m + m(n - 1) + c n
    float slot = 0;          // s: a bar slot's side
    float barWidth = 0;      // 5s + 6m
    float barHeight = 0;     // twice the slots' area
    float barShift = 0;      // to the left, (2m + 1.1c) / 2
    float playPanelWidth = 0, playPanelX = 0;
    float playButtonWidth = 0, playButtonX = 0;
    // The layout table.
    engine::Vector2 barAnchorMax;
    engine::Vector2 paletteAnchorMin, paletteAnchorMax;
    engine::Vector2 playAnchorMin, playAnchorMax;
    engine::Vector4 cornerRadii;  // x, y, z, w of the editor's background

    // `paletteHeight` and `slotsHeight` in the editor's units; `enabled` palette entries.
    static CodingLayout Compute(float paletteHeight, float slotsHeight, int enabled, bool twoLines);
};

}  // namespace vandoria
