/*
 * Places a camera so that the xylophone fits the width of the screen.
 */
#include "games/music/common/XylophoneView.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace vandoria {

void XylophoneView::Frame(engine::Camera& camera, const engine::Color& background) {
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = background;
    camera.nearClipPlane = 0.05f;
    const float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 1.6f;
    const float halfTan = std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f) * aspect;
    // Half the width divided by the tangent of the half view angle gives the distance that just
    // fits. At a 60 degree field and aspect 0.5 that is 1.4 / 0.289, about 4.85; at aspect 1.6 it
    // is 1.5, so 2.8 applies.
    const float distance = std::max(2.8f, HALF_WIDTH / std::max(halfTan, 0.05f));
    const engine::Vector3 target(0.0f, 0.35f, 0.25f);
    const engine::Vector3 back = engine::Vector3(0.0f, 0.58f, -0.81f) * distance;
    camera.transform()->SetPosition(target + back);
    camera.transform()->LookAt(target);
}

}  // namespace vandoria
