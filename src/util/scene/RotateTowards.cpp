/*
 * Turns toward the target in LateUpdate, so it sees where this frame's updates have left both
 * objects.
 */
#include "util/scene/RotateTowards.h"

#include "engine/math/Math.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(RotateTowards);

void RotateTowards::LateUpdate() {
    if (!target) return;
    engine::Transform* t = transform();
    const engine::Vector3 to = target->position() - t->position();
    // At almost the same position there is no direction to look in, so the rotation is kept.
    if (glm::length(static_cast<const glm::vec3&>(to)) <= 1e-5f) return;
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(to);
    t->SetRotation(speed <= 0.0f
                       ? wanted
                       : engine::Quaternion::RotateTowards(t->rotation(), wanted, speed * engine::Time::deltaTime()));
}

}  // namespace vandoria
