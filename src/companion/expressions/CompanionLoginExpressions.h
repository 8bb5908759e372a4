/*
 * Maps each expression of the login companion to one animator trigger, sent through Fire. The
 * names are literals of this class and not those of CompanionConstants, and some differ for a
 * similar gesture: "shaking_hands" and "hello" here, "shaking" and "say_hello" there.
 */
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

// The login and sign-up screens' companion: each operation fires one trigger, unguarded.
class CompanionLoginExpressions : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;  // taken when created

    // Called when created: takes the object's animator.
    void Awake() override;

    // These calls keep no record of the last expression, so calling one twice fires its trigger
    // twice.
    void SetIdleAnimation() { Fire("idle"); }
    void SetShakingHandsAnimation() { Fire("shaking_hands"); }
    void SetHidingEyesAnimation() { Fire("hiding_eyes"); }
    void SetWaitingHappyAnimation() { Fire("waiting_happy"); }
    void SetFloatingAnimation() { Fire("floating"); }
    void SetSurprisedAnimation() { Fire("surprised"); }
    void SetAnxiousAnimation() { Fire("anxious"); }
    void SetStandingRightFootAnimation() { Fire("standing_right_foot"); }
    void SetStandingLeftFootAnimation() { Fire("standing_left_foot"); }
    void SetWaitingBoredAnimation() { Fire("waiting_bored"); }
    void SetCrazyEyesAnimation() { Fire("crazy_eyes"); }
    void SetCelebrateAnimation() { Fire("celebrate"); }
    void SetTransformationAnimation() { Fire("transformation"); }
    void SetHelloAnimation() { Fire("hello"); }

private:
    // Without an animator, as before Awake, the request is lost and not queued for later.
    void Fire(const std::string& trigger) {
        if (animator) animator->SetTrigger(trigger);
    }
};

}  // namespace vandoria
