/*
 * Each physics step picks a point to look at and blends the current rotation towards it by a
 * factor drawn once at start, so eyes with different draws follow at different speeds.
 */
#include "util/motion/LookingEye.h"

#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using engine::Quaternion;
using engine::Vector3;

ENGINE_COPYABLE(LookingEye);

void LookingEye::Start() { mixFactor = engine::Random::Range(mixFactorRange.x, mixFactorRange.y); }

Vector3 LookingEye::TargetPoint() const {
    // The offset runs along world z, not the eye's own forward, so the resting point does not
    // swing as the eye turns.
    const Vector3 ahead(transform()->position() + Vector3(0.0f, 0.0f, zoffset));
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !engine::Input::GetMouseButton(0)) return ahead;
    const engine::Plane plane(camera->transform()->forward(), ahead);
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    float enter = 0.0f;
    return plane.Raycast(ray, enter) ? ray.GetPoint(enter) : ahead;
}

void LookingEye::FixedUpdate() {
    const Vector3 point = TargetPoint();
    if (debug) debug->SetPosition(point);
    const Vector3 toward(point - transform()->position());
    // A point on the eye itself gives LookRotation no direction.
    if (toward.sqrMagnitude() < 1e-12f) return;
    // The factor applies per step to what is left: at 0.1, about a third of the gap remains after
    // ten steps.
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), Quaternion::LookRotation(toward), mixFactor));
}

}  // namespace vandoria
