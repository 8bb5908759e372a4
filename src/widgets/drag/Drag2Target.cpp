/*
 * Turns the finger's motion into a shift across the view, then sets the object's distance from the
 * camera by how far it has come toward the target as seen on screen. Arrival sets inTarget, which
 * shuts out presses, releases and further steps until a ResetDrag clears it.
 */
#include "widgets/drag/Drag2Target.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "widgets/drag/PointerRay.h"

namespace vandoria {

ENGINE_COPYABLE(Drag2Target);

using namespace engine;

float Drag2Target::PlaneDis(const Vector3& n, const Vector3& o, const Vector3& p) { return Vector3::Dot(n, p - o); }

Vector3 Drag2Target::RayPlaneTest(const Vector3& o, const Vector3& d, const Vector3& n, const Vector3& p) {
    return PointerRay::RayPlane(o, d, n, p);
}

void Drag2Target::Start() { initPos = transform()->position(); }

void Drag2Target::OnMouseDown() {
    if (inTarget) return;
    if (onTargetGrab && !onTargetGrab()) return;
    lastMousePosition = PointerRay::FingerOnPlane(transform()->position());
    dragging = true;
}

void Drag2Target::OnMouseUp() {
    if (!dragging || inTarget) return;
    dragging = false;
    transform()->SetPosition(initPos);
}

void Drag2Target::Update() {
    if (!dragging || inTarget || !target) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 n = cam->transform()->forward();
    const Vector3 c = cam->transform()->position();
    const Vector3 p = transform()->position();
    const Vector3 goal = target->transform()->position();

    const Vector3 a = PointerRay::FingerOnPlane(p);
    // Start and target are projected from the camera onto the object's current plane, so b, t and
    // p compare as they look on screen, whatever their real depths.
    const Vector3 b = RayPlaneTest(c, initPos - c, n, p);
    const Vector3 t = RayPlaneTest(c, goal - c, n, p);

    Vector3 d = a - lastMousePosition;
    // Drops any part of the shift along the view, since k alone sets the depth.
    d = d - n * Vector3::Dot(n, d);
    const Vector3 moved = p + d;

    // k runs from 0 at the start to 1 on the target; when both are seen at the same place
    // there is no way between them, and the object takes the target's depth.
    const float span = Vector3::Distance(t, b);
    const float k = span > 0 ? Mathf::Clamp01(1 - Mathf::Min(Vector3::Distance(p, t) / span, 1.0f)) : 1.0f;
    const float d0 = Vector3::Distance(initPos, c), d1 = Vector3::Distance(goal, c);
    // With d0 10, d1 20, k 0.5 and grabPopOffset 1.3, the object sits 13.7 from the camera.
    const float wanted = d0 + k * (d1 - d0) - grabPopOffset;
    const Vector3 dir = Vector3(moved - c).normalized();
    transform()->SetPosition(c + dir * wanted);

    // The new depth moved the drag plane, so the finger is measured again on it; the old point
    // would add a false shift next frame.
    lastMousePosition = PointerRay::FingerOnPlane(transform()->position());
    if (Vector3::Distance(transform()->position(), goal) <= range) {
        Debug::Log("- Reached");
        if (onTargetReach) onTargetReach();
        inTarget = true;
    }
}

void Drag2Target::ResetDrag() {
    dragging = false;
    inTarget = false;
    transform()->SetPosition(initPos);
}

void Drag2Target::ResetDrag(const Vector3& position) {
    inTarget = false;
    transform()->SetPosition(position);
    initPos = position;
}

}  // namespace vandoria
