/*
 * Turns the eye's look axis toward the target each frame, then turns it back by whatever exceeds
 * the allowed angle from rest. Start has to run before the first LateUpdate, since it gives the
 * look axis unit length and stores the rest direction that the limit is measured from. That
 * direction is kept in the parent's space, so the limit moves along with the parent.
 */
#include "companion/eyes/EyeLook.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(EyeLook);

namespace {
constexpr float kPi = 3.1415927f;

// A vector no longer than 0.00001 becomes zero instead of being divided by almost nothing.
engine::Vector3 SafeNormalized(const engine::Vector3& v) {
    const float length = glm::length(static_cast<const glm::vec3&>(v));
    return length > 1e-5f ? engine::Vector3(v / length) : engine::Vector3::zero();
}

float Dot(const engine::Vector3& a, const engine::Vector3& b) { return glm::dot<3, float>(a, b); }

engine::Vector3 Cross(const engine::Vector3& a, const engine::Vector3& b) { return glm::cross<float>(a, b); }
}  // namespace

// 350 and 10 differ by 340, which becomes -20. With only one correction, inputs more than 540
// degrees apart stay outside the range.
float EyeLook::ad(float a, float b) {
    float d = a - b;
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return d;
}

engine::Vector3 EyeLook::ad3(const engine::Vector3& a, const engine::Vector3& b) {
    return {ad(a.x, b.x), ad(a.y, b.y), ad(a.z, b.z)};
}

void EyeLook::Awake() {
    if (!targetIsMainCamera) return;
    if (engine::Camera* cam = engine::Camera::main()) target = cam->transform();
}

engine::Vector3 EyeLook::ParentToWorld(const engine::Vector3& d) const {
    engine::Transform* p = transform()->parent();
    return p ? p->TransformDirection(d) : d;
}

engine::Vector3 EyeLook::WorldToParent(const engine::Vector3& d) const {
    engine::Transform* p = transform()->parent();
    return p ? p->InverseTransformDirection(d) : d;
}

void EyeLook::Start() {
    vec = SafeNormalized(vec);
    // Needs the normalised axis from the line above, because LateUpdate takes the arc cosine of a
    // dot product with this direction.
    pvec = WorldToParent(transform()->TransformDirection(vec));
    // Keeps the starting speed readable after `look_speed` has been changed.
    init_look_speed = look_speed;
}

void EyeLook::LateUpdate() {
    if (!target) return;
    engine::Transform* t = transform();
    // The target's direction in the eye's own space, where it can be compared with `vec` directly.
    const engine::Vector3 d = t->InverseTransformDirection(target->position() - t->position());
    const engine::Vector3 n = SafeNormalized(d);
    const float a = std::acos(Dot(n, vec));  // NaN outside -1..1: no turn
    if (a > 0.0f) {
        const engine::Vector3 axis = SafeNormalized(Cross(vec, n));
        // A speed of 5 in a frame of 0.02 seconds covers a tenth of the remaining angle, so the
        // eye slows down as it nears the target.
        const float k = look_speed == 0.0f ? 1.0f : engine::Time::deltaTime() * look_speed;
        t->Rotate(axis, a * 180.0f / kPi * k, engine::Transform::Space::Self);
    }
    // Has to be computed after the first turn, which has changed the eye's local space; an earlier
    // value would measure the limit against the old pose.
    const engine::Vector3 r = t->InverseTransformDirection(ParentToWorld(pvec));
    const float b = std::acos(Dot(r, vec)) * 180.0f / kPi;
    if (std::fabs(b) > angle) {
        const engine::Vector3 axis = SafeNormalized(Cross(r, vec));
        // The axis leads from the rest direction to the look axis, so a negative angle turns the
        // eye back: at 42 degrees with a limit of 30 it returns by 12.
        t->Rotate(axis, -(b - angle), engine::Transform::Space::Self);
    }
}

}  // namespace vandoria
