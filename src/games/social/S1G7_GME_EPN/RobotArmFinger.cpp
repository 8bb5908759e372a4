/*
 * Start records the finger's pose, and LateUpdate restores it each frame except for the z turn.
 */
#include "games/social/S1G7_GME_EPN/RobotArmFinger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(RobotArmFinger);

void RobotArmFinger::Start() {
    t = transform();
    fingerRB = gameObject()->GetComponent<engine::Rigidbody>();
    initialRotation = t->eulerAngles();
    initialPosition = t->localPosition;
    ready_ = true;
}

void RobotArmFinger::LateUpdate() {
    if (!ready_ || !t) return;
    initialRotation.z = t->eulerAngles().z;
    t->SetEulerAngles(initialRotation);
    // The position is local, so the finger still travels with the hand.
    t->localPosition = initialPosition;
}

}  // namespace vandoria
