/*
 * Moves a bird at constant speed in a direction drawn once in Start, then destroys its object.
 */
#include "games/nature/K6_LNL_AEC/BirdFly.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(BirdFly);

void BirdFly::Start() {
    t = transform();
    const float x = engine::Random::value() > 0.5f ? maxAbsDistance.x : -maxAbsDistance.x;
    const float y = engine::Random::value() > 0.5f ? maxAbsDistance.y : -maxAbsDistance.y;
    direction = engine::Vector3(x, y, maxAbsDistance.z);
}

void BirdFly::Update() {
    const float dt = engine::Time::deltaTime();
    // `direction` is the distance covered in one `duration`: with the defaults, 6 units sideways
    // in 6 seconds and 12 before the bird is destroyed.
    if (t && duration > 0.0f) t->Translate(direction * (dt / duration), engine::Transform::Space::Self);
    flightTime += dt;
    if (flightTime > 2.0f * duration) engine::Destroy(gameObject());
}

}  // namespace vandoria
