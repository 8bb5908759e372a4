/*
 * Derives view sizes from the main camera and the physical screen size from the platform's
 * figures, afresh on each call. Missing inputs give 0 instead of a null access or a division by
 * zero.
 */
#include "util/scene/ScreenUtils.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace vandoria {

float ScreenUtils::getFrustrumHeight(float z) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return 0.0f;
    // The factor turns degrees into radians. A 60 degree field of view at z = 10 gives 2 * 10 *
    // tan(30 degrees), about 11.5.
    return 2.0f * z * std::tan(cam->fieldOfView * 0.5f * 0.017453292f);
}

float ScreenUtils::getFrustrumWidth(float z) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return 0.0f;
    return getFrustrumHeight(z) * cam->aspect();
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
    const float dpi = engine::Screen::dpi();
    if (!(dpi > 0.0f)) return 0.0f;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // 1080 by 1920 pixels at 400 dpi give about 5.5 inches, a phone.
    return std::sqrt(w * w + h * h) / dpi;
}

bool ScreenUtils::IsTablet() { return DeviceDiagonalSizeInInches() > TABLET_DIAGONAL_INCHES; }

float ScreenUtils::GetOrthographicScreenWidth() {
    const engine::Camera* cam = engine::Camera::main();
    const int h = engine::Screen::height();
    if (!cam || h <= 0) return 0.0f;
    return (static_cast<float>(engine::Screen::width()) / static_cast<float>(h)) * cam->orthographicSize * 2.0f;
}

}  // namespace vandoria
