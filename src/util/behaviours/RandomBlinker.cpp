/*
 * Fires the animator's "blink" trigger at random intervals, drawing a new wait from intervalRange
 * after each one.
 */
#include "util/behaviours/RandomBlinker.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(RandomBlinker);

void RandomBlinker::Start() { timeLeft = engine::Random::Range(intervalRange.x, intervalRange.y); }

void RandomBlinker::Update() {
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft >= 0) return;
    if (animator) animator->SetTrigger("blink");
    // The wait is redrawn even without an animator, so the countdown keeps cycling.
    timeLeft = engine::Random::Range(intervalRange.x, intervalRange.y);
}

}  // namespace vandoria
