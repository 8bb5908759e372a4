#pragma once
// Turns its object toward `target` late in each frame: a spherical step of frame time x
// `speed` of the way, level when `lockXEuler`, then with `advanced` each local angle held
// to its (min, max) pair (a pair with min > max allows the range through 0). While enabled
// it switches off the OrientationMan of its object, which would turn it too.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class OrientationMan;

class RotateTowards : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 5.0f;  // share of the remaining turn per second
    bool lockXEuler = false;
    bool advanced = false;
    engine::Vector2 xLimits{0.0f, 360.0f};  // (min, max) degrees, angles read in [0, 360)
    engine::Vector2 yLimits{0.0f, 360.0f};
    engine::Vector2 zLimits{0.0f, 360.0f};
    bool resetToInitialOnDisable = false;

    // Called when created: takes the OrientationMan of its object, if any.
    void Awake() override;
    // Called before the first frame: remembers the local rotation.
    void Start() override;
    // The OrientationMan is off while this is enabled.
    void OnEnable() override;
    // The OrientationMan back on; with `advanced` and `resetToInitialOnDisable` the local
    // rotation goes back to the remembered one.
    void OnDisable() override;
    // After every Update of the frame.
    void LateUpdate() override;

    // An angle in [0, 360) held to (min, max): clamped when min <= max; else the allowed
    // range wraps through 0 and an angle in the gap snaps to the nearer end.
    static float LimitAngle(const engine::Vector2& limits, float angle);

private:
    engine::Ref<OrientationMan> orientationMan_;
    engine::Quaternion initialLocalRotation_;
    bool started_ = false;
};

}  // namespace vandoria
