/*
 * Takes the object's animator before the first frame and fires the one trigger that matches the
 * animation chosen on the component.
 */
#include "companion/expressions/CompanionFixedAnimation.h"

#include "engine/scene/ObjectCopy.h"

#include "companion/expressions/CompanionConstants.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionFixedAnimation);

void CompanionFixedAnimation::Start() {
    animator = GetComponent<engine::Animator>();
    // Must come after the animator is taken, because without one the call fires nothing.
    SetFixedAnimation();
}

// Nothing watches `fixedAnimation`, so a value changed later takes effect only when this is called
// again.
void CompanionFixedAnimation::SetFixedAnimation() {
    using A = CompanionAnimations;
    using C = CompanionConstants;
    // Stays null for values without a case, which is how they end up firing nothing.
    const std::string* trigger = nullptr;
    switch (fixedAnimation) {
        case A::say_hello: trigger = &C::HELLO_ANIM; break;
        case A::celebrate: trigger = &C::CELEBRATE_ANIM; break;
        case A::reach: trigger = &C::REACH_ANIM; break;
        case A::walk: trigger = &C::WALK_ANIM; break;
        case A::sleep: trigger = &C::SLEEP_ANIM; break;
        case A::sad: trigger = &C::SAD_ANIM; break;
        case A::transform: trigger = &C::TRANSFORM_ANIM; break;
        case A::idle: trigger = &C::IDLE_ANIM; break;
        case A::shaking: trigger = &C::SHAKING; break;
        default: break;
    }
    if (trigger && animator) animator->SetTrigger(*trigger);
}

void CompanionFixedAnimation::SetAnimationsSpeed(float speed) {
    // A call made before Start has no animator yet and is dropped, not remembered.
    if (animator) animator->SetFloat("speed", speed);
}

}  // namespace vandoria
