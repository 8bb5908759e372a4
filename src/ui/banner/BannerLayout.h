#pragma once
// The sizes of the companion and citizen banners, as pure functions of the canvas.
#include <string>

#include "ui/helpers/CanvasMetrics.h"

namespace vandoria {

// Banner, portrait and show scale of one layout (canvas units).
struct BannerLayout {
    float wB = 0.0f, hB = 0.0f, xB = 0.0f;
    float sC = 0.0f, xC = 0.0f;
    float showScale = 1.0f;
};

// The text box inside a banner.
struct BannerTextBox {
    float wT = 0.0f, hT = 0.0f, xT = 0.0f;
};

// How many lines a banner text takes.
enum class BannerLines { One, Two, Expression };

namespace BannerLayouts {

// The companion banner: 75 % / 72 % of the width (tablet / phone), a sixth / 1 / 3.8 of that
// high; shown at scale 1 upright, 0.5 in landscape on phones and 0.35 elsewhere.
BannerLayout Companion(const CanvasMetrics& m);
BannerTextBox CompanionText(const BannerLayout& l, bool tablet, BannerLines lines);
// Where the companion banner rests at the top (its centre above the canvas centre): 0.38 of
// the height, lowered so the portrait, at the show scale, stays on the screen and below the
// top-left corner a game's exit button takes (`cornerReach` canvas units down from the top,
// plus a gap).
float CompanionTopY(const CanvasMetrics& m, const BannerLayout& l, float cornerReach);

// The citizen banner: by orientation and platform.
BannerLayout Npc(const CanvasMetrics& m);
BannerTextBox NpcText(const BannerLayout& l, BannerLines lines);

// Texts shorter than 26 UTF-16 units take one line.
BannerLines LinesByLength(const std::string& msg);

}  // namespace BannerLayouts

}  // namespace vandoria
