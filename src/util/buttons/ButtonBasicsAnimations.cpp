/*
 * Translates the button's display and idle modes into animator parameters. Awake obtains the
 * animator that the other methods use through animtr; they skip the animation when that reference
 * is empty.
 */
#include "util/buttons/ButtonBasicsAnimations.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

ENGINE_COPYABLE(ButtonBasicsAnimations);

void ButtonBasicsAnimations::Awake() {
    engine::Animator& a = GetOrAddComponent<engine::Animator>(*this);
    animtr = &a;
    // The controller comes first, since the trigger and the integer set below are parameters it
    // defines.
    a.SetController(engine::AnimatorController::Load(CONTROLLER));
    if (showUpAnimation == DisplayingAnimations::BY_SCALE) a.SetTrigger("scale_up");
    if (idleAnimation == IdleAnimations::HEARTBEAT) SetIdleHeartbeat();
}

void ButtonBasicsAnimations::SetIdleHeartbeat() {
    if (engine::Animator* a = animtr.get()) a->SetInteger("idle", IDLE_HEARTBEAT);
}

void ButtonBasicsAnimations::SetIdleStatic() {
    if (engine::Animator* a = animtr.get()) a->SetInteger("idle", IDLE_STATIC);
}

void ButtonBasicsAnimations::DestroyAnimated() {
    // Only BY_SCALE has a closing animation; in the other modes the object just stays for the
    // delay and then goes.
    if (showUpAnimation == DisplayingAnimations::BY_SCALE)
        if (engine::Animator* a = animtr.get()) a->SetTrigger("scale_down");
    // A delayed removal, so it also happens when the object is switched off meanwhile.
    engine::Destroy(gameObject(), DESTROY_DELAY);
}

}  // namespace vandoria
