#pragma once
// A cone limit for the look-around driver: keeps the object's local `targetAxis` within
// `minAngle`..`maxAngle` degrees of the world `referenceAxis`, in place of the angle clamp.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class AxisLimiter : public engine::Behaviour {
public:
    engine::Vector3 targetAxis = engine::Vector3::forward();
    engine::Vector3 referenceAxis = engine::Vector3::forward();
    float minAngle = 0.0f;
    float maxAngle = 45.0f;
    float currentAngle = 0.0f;  // the last measured angle, degrees

    // Called before the first frame: becomes the customLimiter of the OrientationMan beside it.
    void Start() override;
    // Turns `t` back onto the nearest edge of the allowed cone when its axis is outside.
    void Limit(engine::Transform* t);
};

}  // namespace vandoria
