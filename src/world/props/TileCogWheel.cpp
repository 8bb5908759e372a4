/*
 * Picks one turning speed at wake-up and applies it to a named child on every physics step.
 */
#include "world/props/TileCogWheel.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TileCogWheel);

void TileCogWheel::Awake() {
    // A reversed range collapses to its minimum: 3 and 1 give a fixed speed of 3.
    if (minSpeed > maxSpeed) maxSpeed = minSpeed;
    if (minSpeed == maxSpeed) {
        speed = minSpeed;
    } else {
        speed = engine::Random::Range(minSpeed, maxSpeed);
        if (speed > -0.5f && speed < 0.5f) speed = 1.0f;
    }
    cogWheelBody = {};
    // Only direct children are searched, and the last match wins; without one FixedUpdate does
    // nothing.
    for (int i = 0; i < transform()->childCount(); ++i)
        if (transform()->GetChild(i)->gameObject()->name == BODY_NAME) cogWheelBody = transform()->GetChild(i);
}

void TileCogWheel::FixedUpdate() {
    if (cogWheelBody) cogWheelBody->Rotate(engine::Vector3(0, speed, 0));
}

}  // namespace vandoria
