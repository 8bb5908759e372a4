/*
 * Gives props stateless steps, called once a frame, that each cover a share of the remaining way
 * to a goal.
 */
#include "world/props/PropTurning.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria::PropTurning {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares the squared length, so 1e-10 means within 0.00001 of the origin.
bool AtOrigin(const Vector3& p) { return Vector3::Dot(p, p) < 1e-10f; }

}  // namespace

engine::Transform* FindCompanion() {
    engine::GameObject* g = engine::GameObject::FindWithTag("COMPANION");
    return g ? g->transform() : nullptr;
}

void SmoothLookAt(engine::Transform* t, const Vector3& point, float rotationSpeed) {
    if (AtOrigin(point)) return;
    const Vector3 dir = point - t->position();
    // A prop standing on the point has no direction to look in, so its rotation is kept.
    if (Vector3::Dot(dir, dir) < 1e-10f) return;
    const Quaternion goal = Quaternion::LookRotation(dir);
    t->SetRotation(Quaternion::Slerp(t->rotation(), goal, Mathf::Clamp01(rotationSpeed * engine::Time::deltaTime())));
}

void SmoothFollowAt(engine::Transform* t, const Vector3& point, float distance, float followSpeed) {
    if (AtOrigin(point)) return;
    Vector3 back = t->position() - point;
    const float len = back.magnitude();
    // Scales the offset to `distance`: 10 away with distance 2 gives a goal 2 from the point, on
    // the prop's side. The length test avoids a division by zero.
    const Vector3 goal = len < 1e-5f ? point : Vector3(point + back * (distance / len));
    t->SetPosition(Vector3::Lerp(t->position(), goal, Mathf::Clamp01(followSpeed * engine::Time::deltaTime())));
}

void SmoothRotateAt(engine::Transform* t, const Quaternion& rotation, float rotationSpeed) {
    t->SetRotation(
        Quaternion::Lerp(t->rotation(), rotation, Mathf::Clamp01(engine::Time::deltaTime() * rotationSpeed)));
}

}  // namespace vandoria::PropTurning
