#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

// Zooms the camera on its object by pinching two fingers (Gestures): fingers apart zoom
// in. Orthographic cameras change their size, perspective ones their field of view, each
// within its limits. Switched off with SetEnabled(false).
class PinchZoomCamera : public Behaviour {
public:
    ~PinchZoomCamera() override;
    float minOrthographicSize = 2.0f;
    float maxOrthographicSize = 20.0f;
    float minFieldOfView = 20.0f;
    float maxFieldOfView = 90.0f;
    // 1: the view follows the fingers' ratio exactly; less damps it.
    float sensitivity = 1.0f;

    // An object copy takes the limits; the copy listens for its own gestures once enabled.
    PinchZoomCamera& operator=(const PinchZoomCamera& o);

    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};

}  // namespace engine
