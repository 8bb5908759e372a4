#pragma once
// The canvas facts every shared layout reads: size in canvas units, device class,
// orientation and whether the player runs on a phone platform.
#include "core/view/DeviceMetrics.h"

namespace vandoria {

struct CanvasMetrics {
    float width = 0.0f;
    float height = 0.0f;
    bool tablet = false;
    ORIENTATION_SCREEN orientation = ORIENTATION_SCREEN::landscape;
    // Android or iPhone.
    bool mobile = false;

    // Refreshes the view service's device review (when there is one) and reads the canvas
    // size it keeps.
    static CanvasMetrics Current();
};

}  // namespace vandoria
