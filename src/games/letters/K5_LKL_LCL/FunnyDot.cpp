/*
 * Jiggles a dot by picking points on a circle of radius shakeA round rpos and closing on each for
 * about 0.2 to 0.33 s.
 */
#include "games/letters/K5_LKL_LCL/FunnyDot.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(FunnyDot);

void FunnyDot::Update() {
    movt -= engine::Time::deltaTime() * engine::Random::Range(3.0f, 5.0f);
    engine::Transform* t = transform();
    if (movt >= 0.0f) {
        // Scales what is left of the way: frames at 0.9 and 0.8 leave 0.72.
        t->localPosition = movd + (t->localPosition - movd) * std::min(movt, 1.0f);
    } else {
        const float a = engine::Random::Range(0.0f, 6.28318530718f);
        movd = rpos + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * shakeA;
        movt = 1.0f;
    }
}

}  // namespace vandoria
