/*
 * Sets the canvas scale from the screen's width in points and has the bar laid out again when
 * width or dpi changes.
 */
#include "ui/topbar/TopBarTouchScale.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"

#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(TopBarTouchScale);

float TopBarTouchScale::ScaleFor(int width, float dpi) {
    // A dpi of 0 counts as 96. 1920 pixels at 192 dpi are 960 points, so the scale is 1.5.
    const float d = dpi > 0.0f ? dpi : 96.0f;
    const float points = static_cast<float>(width) * 96.0f / d;
    return std::clamp(points / WIDTH_POINTS, MIN_SCALE, MAX_SCALE);
}

void TopBarTouchScale::Awake() { Apply(false); }

void TopBarTouchScale::Update() {
    if (engine::Screen::width() != width_ || engine::Screen::dpi() != dpi_) Apply(true);
}

void TopBarTouchScale::Apply(bool relayout) {
    // Stored before the scaler test, so Update doesn't repeat the call each frame.
    width_ = engine::Screen::width();
    dpi_ = engine::Screen::dpi();
    if (!scaler) return;
    // The physical-size mode multiplies by dpi / defaultSpriteDPI.
    scaler->defaultSpriteDPI = 96.0f / ScaleFor(width_, dpi_);
    if (relayout && bar) bar->ResizeViewUIMain();
}

}  // namespace vandoria
