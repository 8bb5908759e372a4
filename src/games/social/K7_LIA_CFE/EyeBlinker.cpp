/*
 * Plays each blink as a countdown: while `blink` is above 0, Update only scales the eyes;
 * otherwise it runs down the wait and sets `blink` to 1.
 */
#include "games/social/K7_LIA_CFE/EyeBlinker.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(EyeBlinker);

void EyeBlinker::Start() {
    iniscl.clear();
    for (const auto& eye : eyes)
        iniscl.push_back(eye ? static_cast<engine::Vector3>(eye->localScale) : engine::Vector3::one());
    timeToBink = engine::Random::Range(blinkTimeRange.x, blinkTimeRange.y);
}

void EyeBlinker::Update() {
    const float dt = engine::Time::deltaTime();
    if (blink > 0.0f) {
        blink = std::max(0.0f, blink - dt * blinkSpeed);
        // Folds the countdown into shutting and opening: blink 1 gives scale 1, 0.75 gives 0.5,
        // 0.5 gives 0, and 0 gives 1 again.
        const float k = std::abs(2.0f * blink - 1.0f);
        for (size_t i = 0; i < eyes.size() && i < iniscl.size(); ++i)
            if (eyes[i]) eyes[i]->localScale = iniscl[i] * k;
        return;
    }
    timeToBink -= dt;
    if (timeToBink < 0.0f) {
        blink = 1.0f;
        timeToBink = engine::Random::Range(blinkTimeRange.x, blinkTimeRange.y);
    }
}

}  // namespace vandoria
