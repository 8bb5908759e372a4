#pragma once
// The size of the parents' gate and of the screen-time window, from the canvas width.
#include "engine/math/Math.h"

#include "core/view/DeviceMetrics.h"

namespace engine {
class RectTransform;
}

namespace vandoria {

struct GateWindowSize {
    // Landscape: 26 % of the width by that over 1.3; portrait: 60 % (tablet) or 80 % of the
    // width by 1.5 times that; square: `previous`.
    static engine::Vector2 For(ORIENTATION_SCREEN orientation, bool tablet, float width, engine::Vector2 previous);
    // Sizes `window` (when there is one) for the current device, keeping the size in `w` and `h`;
    // nothing without the view service.
    static void Resize(engine::RectTransform* window, float& w, float& h);
};

}  // namespace vandoria
