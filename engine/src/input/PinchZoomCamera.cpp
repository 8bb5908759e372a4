/*
 * Zooms the Camera on the same object while the user pinches. The Gestures listener captures this
 * object's raw pointer, so the OnEnable subscription has to be dropped by OnDisable before the
 * object goes away.
 */
#include "engine/input/PinchZoomCamera.h"

#include <cmath>

#include "engine/input/Gestures.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
namespace engine {

ENGINE_COPYABLE(PinchZoomCamera);

// Each class's table of virtual functions lives here, so using the class links this declaration.
PinchZoomCamera::~PinchZoomCamera() = default;

// listener_ is left out: it names the other object's subscription, which this one's OnDisable
// would then remove.
PinchZoomCamera& PinchZoomCamera::operator=(const PinchZoomCamera& o) {
    Behaviour::operator=(o);
    minOrthographicSize = o.minOrthographicSize;
    maxOrthographicSize = o.maxOrthographicSize;
    minFieldOfView = o.minFieldOfView;
    maxFieldOfView = o.maxFieldOfView;
    sensitivity = o.sensitivity;
    return *this;
}

void PinchZoomCamera::OnEnable() {
    if (listener_) return;
    listener_ = Gestures::current().AddPinchListener([this](const PinchEvent& e) {
        Camera* cam = GetComponent<Camera>();
        // The negated test refuses NaN as well as zero and negative values.
        if (!cam || !isActiveAndEnabled() || !(e.scaleDelta > 0.0f)) return;
        // sensitivity is an exponent: doubling the finger distance takes a size of 10 to 5 at
        // sensitivity 1, and to about 7.07 at 0.5.
        const float factor = std::pow(e.scaleDelta, sensitivity);
        if (cam->orthographic)
            cam->orthographicSize =
                Mathf::Clamp(cam->orthographicSize / factor, minOrthographicSize, maxOrthographicSize);
        else
            cam->fieldOfView = Mathf::Clamp(cam->fieldOfView / factor, minFieldOfView, maxFieldOfView);
    });
}

void PinchZoomCamera::OnDisable() {
    if (!listener_) return;
    Gestures::current().RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace engine
