/*
 * Adapts a camera and an object to the screen's shape through two independent components. The
 * viewport is worked out once, at start, while the object's scale follows the screen every frame,
 * so a later resize changes only the scale.
 */
#include "widgets/camera/ScreenRatioFit.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(CameraAspectRationFixer);

void CameraAspectRationFixer::Start() {
    camera = GetComponent<Camera>();
    if (!camera) return;
    const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    if (!(W > 0) || !(H > 0)) return;
    // The rect holds fractions of the screen, but the ratio is between pixels, so the work is done
    // in pixels and divided back at the end.
    const Rect r = camera->rect;
    float x0 = r.xMin() * W, x1 = r.xMax() * W, y0 = r.yMin() * H, y1 = r.yMax() * H;
    float w = x1 - x0, h = y1 - y0;
    const float A = aspect_ratio;
    if (!(w > 0) || !(h > 0) || !(A > 0)) return;
    if (h / w < A) {
        // Too wide: narrower, about the same centre.
        const float cx = (x0 + x1) * 0.5f;
        // On a full 2400 by 1080 screen, w becomes 1920 and x0 240, which gives a rect starting at
        // 0.1 and 0.8 wide.
        w = h / A;
        x0 = cx - w * 0.5f;
    } else {
        // Too tall (or exact): lower, about the same centre.
        const float cy = (y0 + y1) * 0.5f;
        h = w * A;
        y0 = cy - h * 0.5f;
    }
    camera->rect = Rect(x0 / W, y0 / H, w / W, h / H);
}

ENGINE_COPYABLE(AspectRatioFit);

void AspectRatioFit::Update() {
    const int w = Screen::width(), h = Screen::height();
    if (w >= h || h <= 0) return;
    transform()->localScale = Vector3::one() * (baseScale * static_cast<float>(w) / static_cast<float>(h));
}

}  // namespace vandoria
