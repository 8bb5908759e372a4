/*
 * Moves a body by one spring step, with the velocity held by the caller so that successive calls
 * continue one motion.
 */
#include "world/props/PropRecoil.h"

#include "engine/scene/Transform.h"

#include "util/motion/MotionEffects.h"

namespace vandoria::PropRecoil {

void Step(engine::Transform* body, const engine::Vector3& target, engine::Vector3& velocity) {
    if (!body) return;
    body->SetPosition(MotionEffects::LerpSpring(body->position(), target, velocity, DRAG, STRENGTH));
}

}  // namespace vandoria::PropRecoil
