/*
 * The goal quaternion is built once at wake, so later edits to rotationEuler alone change nothing;
 * LateUpdate then overrides whatever rotation the frame's updates left.
 */
#include "util/motion/FixedRotation.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

using engine::Quaternion;

ENGINE_COPYABLE(FixedRotation);

void FixedRotation::Awake() {
    if (!t) t = transform();
    rotation = Quaternion::Euler(rotationEuler);
}

void FixedRotation::LateUpdate() {
    engine::Transform* target = t.get();
    if (!target) return;
    Quaternion next = rotation;
    if (animated && animationDuration > 0.0f) {
        const Quaternion current = isLocal ? target->localRotation : target->rotation();
        // The share is of the angle still left, so the turn slows as it nears: a 0.02 s frame with
        // a duration of 0.5 covers 4% of the gap.
        next = Quaternion::Slerp(current, rotation, engine::Time::deltaTime() / animationDuration);
    }
    if (isLocal)
        target->localRotation = next;
    else
        target->SetRotation(next);
}

}  // namespace vandoria
