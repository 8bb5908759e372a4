/*
 * Runs blinking as nested coroutines: an endless loop waits a random time, then starts a blink
 * that closes and reopens the eyes through two MoveEyes calls. The loop doesn't wait for the blink
 * to end, so the next wait already runs during it.
 */
#include "util/behaviours/RandomBlinker2D.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(RandomBlinker2D);

using namespace engine;

void RandomBlinker2D::Start() { StartCoroutine(WaitToBlink()); }

Routine RandomBlinker2D::WaitToBlink() {
    Debug::Log("Wait to blink started");
    while (true) {
        co_await Wait::Seconds(Random::Range(minSecondsToBlink, maxSecondsToBlink));
        // With a wait shorter than a blink, two blinks would otherwise write the same scales at
        // once.
        StopCoroutine(blink_);
        blink_ = StartCoroutine(Blink());
    }
}

Routine RandomBlinker2D::Blink() {
    Debug::Log("Blinking");
    co_await MoveEyes(closedEyes);
    co_await MoveEyes(Vector3::one());
}

Routine RandomBlinker2D::MoveEyes(Vector3 to) {
    // Progress per second: 250 ms gives 4, so one half lasts about 0.25 s.
    const float step = millisecondsBlinking > 0 ? 1000.0f / millisecondsBlinking : 1e9f;
    float i = 0;
    while (i < 1) {
        i += Time::deltaTime() * step;
        const float f = Mathf::Clamp01(i);
        // Each step starts from the current scale, so the motion runs ahead of f; the last step
        // has f = 1 and lands exactly on `to`.
        for (const auto& eye : eyes)
            if (eye) eye->localScale = Vector3::Lerp(eye->localScale, to, f);
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
