#pragma once
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CompanionWorldCore;

// The companion's named world animations and body poses.
class CompanionWorldAnimation : public engine::Behaviour {
public:
    static constexpr float SIT_LEGS_DEGREES = -70.0f;
    static constexpr float ROW_ARMS_DEGREES = -40.0f;
    static constexpr float PARACHUTE_CLOSE_SECONDS = 1.5f;

    engine::Quaternion initialRotationLeg;

    // Saves the legs' rotation for "stand".
    void Start() override;
    // With clearStates the behaviour's states are cleared first (nothing more when that
    // is refused) and the animator stops; then AnimateHandler.
    void Animate(const std::string& name, bool clearStates);
    // Plays a named animation or pose; unknown names play idle.
    void AnimateHandler(const std::string& name);

private:
    CompanionWorldCore* core() const;
    engine::Routine CloseParachute();
    engine::Coroutine closing_;
};

}  // namespace vandoria
