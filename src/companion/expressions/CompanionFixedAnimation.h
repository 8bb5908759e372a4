#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "companion/expressions/CompanionAnimations.h"

namespace vandoria {

// Plays one animation chosen on the scene object, on a companion model without a
// CompanionBehavior.
class CompanionFixedAnimation : public engine::Behaviour {
public:
    CompanionAnimations fixedAnimation = CompanionAnimations::idle;  // scene
    engine::Ref<engine::Animator> animator;                          // taken before the first frame

    // Called before the first frame: takes the animator and plays the animation.
    void Start() override;
    // Fires the trigger of `fixedAnimation`; run, WithUmbrella, dance, grab_from_ground,
    // left_hand_up, parachute and floating fire nothing.
    void SetFixedAnimation();
    // The animator's "speed" parameter.
    void SetAnimationsSpeed(float speed);
};

}  // namespace vandoria
