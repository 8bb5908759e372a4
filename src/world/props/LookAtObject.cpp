/*
 * Update turns the figure by the nearness of the frame before, then measures it anew. The
 * resulting companionLookAt is also what IntraEmotionCry reads.
 */
#include "world/props/LookAtObject.h"

#include "engine/scene/ObjectCopy.h"

#include "world/props/PropTurning.h"

namespace vandoria {

ENGINE_COPYABLE(LookAtObject);

void LookAtObject::Start() {
    initialRotation = transform()->rotation();
    companionLookAt = false;
}

void LookAtObject::Update() {
    if (lookAtCompanion && !objectToLook) {
        objectToLook = PropTurning::FindCompanion();
        return;
    }
    if (!objectToLook) return;
    engine::Transform* t = transform();
    if (companionLookAt) {
        engine::Vector3 p = objectToLook->position();
        // At the figure's own height the target lies level, so the turn has no tilt.
        if (lockYAxis) p = engine::Vector3(p.x, t->position().y, p.z);
        PropTurning::SmoothLookAt(t, p, rotationSpeed);
    } else {
        PropTurning::SmoothRotateAt(t, initialRotation, rotationSpeed);
    }
    // Measured from the current place, unlike FollowObject, which measures from home.
    companionLookAt = engine::Vector3::Distance(t->position(), objectToLook->position()) < nearRadius;
}

}  // namespace vandoria
