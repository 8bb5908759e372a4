/*
 * Sets a prop's height each frame from a sine of the global time around the height stored at
 * start, so errors do not build up and sideways movement by other code is kept.
 */
#include "companion/world/FloatingWorldObjects.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(FloatingWorldObjects);

void FloatingWorldObjects::Start() {
    positionY = transform()->position().y;
    if (random) {
        speed = engine::Random::Range(1.0f, speed);
        amplitude = engine::Random::Range(0.0f, amplitude);
    }
}

void FloatingWorldObjects::Update() {
    engine::Vector3 p = transform()->position();
    p.y = positionY + amplitude * std::sin(speed * engine::Time::time());
    transform()->SetPosition(p);
}

}  // namespace vandoria
