/*
 * Counts a timer down by the frame time and fires the blink trigger whenever it falls below zero.
 */
#include "companion/eyes/CompanionEyesBlink.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionEyesBlink);

void CompanionEyesBlink::Start() { a = GetComponent<engine::Animator>(); }

void CompanionEyesBlink::Update() {
    interval -= engine::Time::deltaTime();
    if (interval >= 0.0f) return;
    // The overshoot is not carried over: a timer that ends at -0.01 and draws 3 waits the full 3
    // seconds.
    interval = engine::Random::Range(2.0f, 7.0f);
    if (a) a->SetTrigger(blink_eyes_trigger);
}

}  // namespace vandoria
