/*
 * Gathers the companion's animator parameter names as shared strings, built through NameOf so that
 * the spelling lives in one table. The strings are inline statics, one copy for the whole program,
 * so code may keep a pointer to one, as CompanionFixedAnimation does while it picks its trigger.
 */
#pragma once
#include <string>

#include "companion/expressions/CompanionAnimations.h"

namespace vandoria {

// Animator parameter names of the companion (triggers unless noted) and its hello clip.
struct CompanionConstants {
    static inline const std::string HELLO_ANIM = NameOf(CompanionAnimations::say_hello);
    static inline const std::string CELEBRATE_ANIM = NameOf(CompanionAnimations::celebrate);
    static inline const std::string REACH_ANIM = NameOf(CompanionAnimations::reach);
    static inline const std::string WALK_ANIM = NameOf(CompanionAnimations::walk);
    // A boolean is a state to be switched on and off, so it does not suit SetTrigger;
    // CompanionFixedAnimation has no case for it.
    static inline const std::string PARACHUTE_ANIM = NameOf(CompanionAnimations::parachute);  // boolean
    static inline const std::string RUN_ANIM = NameOf(CompanionAnimations::run);
    static inline const std::string SLEEP_ANIM = NameOf(CompanionAnimations::sleep);
    static inline const std::string SAD_ANIM = NameOf(CompanionAnimations::sad);
    static inline const std::string TRANSFORM_ANIM = NameOf(CompanionAnimations::transform);
    static inline const std::string IDLE_ANIM = NameOf(CompanionAnimations::idle);
    // Spelled with capitals in the animator, unlike the lower-case names around it.
    static inline const std::string WITH_UMBRELLA = NameOf(CompanionAnimations::WithUmbrella);
    static inline const std::string SHAKING = NameOf(CompanionAnimations::shaking);
    static inline const std::string DANCE_ANIM = NameOf(CompanionAnimations::dance);
    static inline const std::string GRAB_FROM_GROUND = NameOf(CompanionAnimations::grab_from_ground);
    static inline const std::string LEFT_HAND_UP = NameOf(CompanionAnimations::left_hand_up);  // boolean
    // CompanionLoginExpressions fires "floating" from its own literal, so a renaming through the
    // enumeration does not reach it.
    static inline const std::string FLOATING_ANIM = NameOf(CompanionAnimations::floating);
    // Built-in resource of the hello clip.
    static inline const std::string HELLO_SOUND_PATH = "Sounds/ES/Test/Teacher/Names/name_robot";
};

}  // namespace vandoria
