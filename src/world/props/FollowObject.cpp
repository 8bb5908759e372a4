/*
 * Each frame turns and moves the figure toward either the companion or its home, both through
 * SmoothFollowAt. The choice uses the nearness found at the end of the frame before.
 */
#include "world/props/FollowObject.h"

#include "engine/scene/ObjectCopy.h"

#include "world/props/PropTurning.h"

namespace vandoria {

ENGINE_COPYABLE(FollowObject);

void FollowObject::Start() {
    initialRotation = transform()->rotation();
    initialPosition = transform()->position();
    companionLookAt = false;
}

void FollowObject::SmoothFollowAt(const engine::Vector3& point) {
    // A point within 0.00001 of the world origin causes neither the hook nor a move.
    if (engine::Vector3::Dot(point, point) < 1e-10f) return;
    BeforeFollowStep();
    targetPositionOffset = point;
    posDiff = transform()->position() - point;
    PropTurning::SmoothFollowAt(transform(), point, distanceFromObject, followSpeed);
}

void FollowObject::Update() {
    if (lookAtCompanion && !objectToLook) {
        // While no companion is found, the search repeats each frame.
        objectToLook = PropTurning::FindCompanion();
        return;
    }
    if (!objectToLook) return;
    engine::Transform* t = transform();
    if (companionLookAt) {
        engine::Vector3 p = objectToLook->position();
        // Taking the figure's own height keeps it from tilting or climbing toward the companion.
        if (lockYAxis) p = engine::Vector3(p.x, t->position().y, p.z);
        PropTurning::SmoothLookAt(t, p, rotationSpeed);
        SmoothFollowAt(p);
    } else if (stayOnPosition) {
        PropTurning::SmoothRotateAt(t, initialRotation, rotationSpeed);
        // The same step as following: it stops `distanceFromObject` short of home.
        SmoothFollowAt(initialPosition);
    }
    companionLookAt = engine::Vector3::Distance(initialPosition, objectToLook->position()) < nearRadius;
}

}  // namespace vandoria
