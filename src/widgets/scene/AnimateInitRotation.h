#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include "util/math/LerpUtils.h"

namespace vandoria {

// Turns its object from its rotation when created to a target along an easing curve, the
// Euler angles blended as numbers (350 to 10 degrees goes the long way, through 180);
// restartable, with an eased return. One routine drives the rotation at a time.
class AnimateInitRotation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> t;  // own placement
    float duration = 1.0f;
    engine::Vector3 rotation;  // the target, Euler angles in degrees
    LERP_TYPE rotationType = LERP_TYPE::LINEAR;
    bool destroyScriptOnFinish = false;
    engine::Vector3 initialRotation;  // the world rotation when created, each angle in 0-360
    engine::Coroutine rotating;       // the running routine

    // Called when created: the placement and the start rotation are taken.
    void Awake() override;
    // Called before the first update: the turn starts.
    void Start() override;
    // Back at the start rotation at once, and the turn again.
    void RestartRotationAnimation();
    // Stops what runs and turns back to the start rotation over `animationDuration`.
    void RestartToInitialRotationAnimated(float animationDuration);
    // The turn; at its end the component goes when `destroyScriptOnFinish` is set.
    engine::Routine Rotate();
    // The eased spherical return; it never ends the component.
    engine::Routine RotateToInitialValue(float animationDuration);
};

}  // namespace vandoria
