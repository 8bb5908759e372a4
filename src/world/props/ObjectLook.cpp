/*
 * ObjectLook works in steps that depend on their order: restore last frame's facing, note the up
 * direction, turn toward the target, remove roll, then store the new facing. The fix flag and the
 * tw timer carry the decision to turn from frame to frame. ObjectLookAtCamera keeps no such state
 * and sets its facing afresh each frame.
 */
#include "world/props/ObjectLook.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(ObjectLook);
ENGINE_COPYABLE(ObjectLookAtCamera);

using engine::Vector3;

namespace {

// Drops the part of v along axis, which must have length 1, and scales the rest to 1: (0, 3, 4)
// with axis (0, 1, 0) gives (0, 0, 1). A v along the axis gives zero.
Vector3 Flat(const Vector3& v, const Vector3& axis) {
    const Vector3 f = v - axis * Vector3::Dot(v, axis);
    const float len = f.magnitude();
    return len > 1e-5f ? Vector3(f / len) : Vector3();
}

}  // namespace

Vector3 ObjectLook::ToParent(const Vector3& world) const {
    engine::Transform* p = transform()->parent();
    return p ? p->InverseTransformDirection(world) : world;
}

Vector3 ObjectLook::FromParent(const Vector3& local) const {
    engine::Transform* p = transform()->parent();
    return p ? p->TransformDirection(local) : local;
}

void ObjectLook::Start() {
    vec = Flat(vec, axis);
    lax = ToParent(transform()->TransformDirection(vec));
    anim = GetComponent<engine::Animator>();
}

// Turns by the angle between the two directions about their cross product: from (0, 0, 1) to (1,
// 0, 0) is 90 degrees about (0, 1, 0). A near-zero input leaves the object as it is.
void ObjectLook::Align(const Vector3& u, const Vector3& w) {
    const float len = w.magnitude();
    if (len < 1e-6f || u.magnitude() < 1e-6f) return;
    const Vector3 wl = Vector3(transform()->InverseTransformDirection(w) / len).normalized();
    const Vector3 about = Vector3::Cross(u, wl);
    if (about.magnitude() < 1e-6f) return;  // parallel: no turn
    transform()->Rotate(about.normalized(), Vector3::Angle(u, wl), engine::Transform::Space::Self);
}

void ObjectLook::LateUpdate() {
    engine::Transform* t = transform();
    if (simpleLookAtCamera) {
        if (engine::Camera* cam = engine::Camera::main()) {
            const Vector3 c = cam->transform()->position();
            // The inverted point mirrors the camera through the object: object at x = 1 and camera
            // at x = 4 give x = -2.
            t->LookAt(invertSimpleLookAt ? Vector3(t->position() * 2.0f - c) : c);
        }
        return;
    }
    if (!target) return;
    // a. The facing of the last frame, whatever the parent did since.
    Align(vec, FromParent(lax));
    // b. The up direction to keep.
    const Vector3 up = t->TransformDirection(axis).normalized();
    // c. The target in the object's own space, square to the axis.
    Vector3 d = t->InverseTransformDirection(target->transform()->position() - t->position());
    d = d - axis * Vector3::Dot(d, axis);
    const float L = d.magnitude();
    float weight = 0.0f;
    // A target almost on the axis has no clear direction, so the turn pauses and fix and tw keep
    // their values.
    if (L > 0.2f) {
        const float A = Vector3::Angle(d, vec);
        if (!fix) {
            if (A > angle) {
                tw += engine::Time::deltaTime();
                if (tw > delay) fix = true;
            } else {
                tw = 0.0f;
            }
        } else if (A > 0.6f) {
            const Vector3 about = Vector3::Cross(vec, d);
            // The velocity is a share of the remaining angle per frame, not per second: at 0.1, 25
            // degrees off turns by 2.5 and leaves 22.5.
            if (about.magnitude() > 1e-6f) t->Rotate(about.normalized(), A * velocity, engine::Transform::Space::Self);
            // Grows with the angle left: 15 degrees give 0.5, and 30 or more give 1.
            weight = std::min(A / 30.0f, 1.0f);
        } else {
            fix = false;
            tw = 0.0f;
        }
    }
    if (anim) anim->SetLayerWeight(0, weight);
    // f. No roll: the axis back to its up.
    Align(axis, up);
    // g. The facing kept in the parent's space.
    lax = ToParent(t->TransformDirection(vec));
}

void ObjectLookAtCamera::Update() {
    engine::Camera* cam = target ? target.get() : engine::Camera::main();
    if (!cam) return;
    engine::Transform* t = transform();
    const Vector3 p = t->position();
    // An orthographic camera has one viewing direction for the whole picture, so its position does
    // not matter here.
    if (cam->orthographic)
        t->LookAt(p + cam->transform()->forward() * AHEAD);
    else
        t->LookAt(p + (p - cam->transform()->position()) * AHEAD);
}

}  // namespace vandoria
