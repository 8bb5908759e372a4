#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CompanionWorldCore;

// The companion's named world animations and body poses.
class CompanionWorldAnimation : public engine::Behaviour {
public:
    static constexpr float SIT_LEGS_DEGREES = -70.0f;
    static constexpr float ROW_ARMS_DEGREES = -40.0f;
    static constexpr float PARACHUTE_CLOSE_SECONDS = 1.5f;
    static inline const std::string JETPACK_NAME = "Jetpack";
    // Standing still this long on its own, the companion turns its face to the camera.
    static constexpr float IDLE_FACE_DELAY = 0.8f;
    static constexpr float IDLE_FACE_DEGREES_PER_SECOND = 240.0f;
    static constexpr float MOVING_SPEED = 0.05f;  // metres a second under which it stands

    engine::Quaternion initialRotationLeg;

    // Saves the legs' rotation for "stand" and finds the body's jet pack.
    void Start() override;
    // With clearStates the behaviour's states are cleared first (nothing more when that
    // is refused) and the animator stops; then AnimateHandler.
    void Animate(const std::string& name, bool clearStates);
    // Plays a named animation or pose; unknown names play idle. The jet pack on the body's
    // back shows while it floats ("floating") and hides with any other animation.
    void AnimateHandler(const std::string& name);
    // Turns the idle companion (heading only) toward the camera.
    void Update() override;

private:
    CompanionWorldCore* core() const;
    engine::Routine CloseParachute();
    engine::Coroutine closing_;
    float idleTime_ = 0.0f;
    engine::Ref<engine::GameObject> jetpack_;
};

}  // namespace vandoria
