/*
 * Follows the finger on each drag event and leaves the scaling and the glide back to coroutines. A
 * release stores the 2D hits and, with a rayTarget, the 3D hits before it calls actionOnMouseUp,
 * so the handler can read both and decide whether to call ReturnToInitialPosition. Each coroutine
 * handle is stopped before it is reused, so animations of one kind don't overlap.
 */
#include "widgets/drag/Drag3DSimple.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/math/LerpUtils.h"
#include "widgets/drag/PointerRay.h"

namespace vandoria {

ENGINE_COPYABLE(Drag3DSimple);

using namespace engine;

namespace {
Vector3 CameraForward() {
    Camera* cam = Camera::main();
    return cam ? cam->transform()->forward() : Vector3::forward();
}
float Eased(float u) { return Mathf::Clamp01(LerpUtils::EaseOut(u)); }
}  // namespace

void Drag3DSimple::Start() {
    t = transform();
    initialScale = transform()->localScale;
    clickedScale = initialScale * scalePercentageOnClick;
    initialPosition = transform()->position();
}

void Drag3DSimple::OnMouseDown() {
    if (scaleOnClick) {
        StopCoroutine(scaleAnimation);
        scaleAnimation = StartCoroutine(AnimateScaleOnClick());
    }
    if (actionOnMouseDown) actionOnMouseDown(this);
    // A running glide would pull the held object away from the finger. Stopping it after the
    // callback also ends a glide that the callback began.
    StopCoroutine(interpolatingMovement);
}

void Drag3DSimple::OnMouseDrag() {
    // Kept because the release and Trigger3DRaycast work from this stored point and don't read the
    // finger again.
    mousePos = PointerRay::Screen();
    if (perspectiveProjection) {
        transform()->SetPosition(GetWorldPositionOnPlane(mousePos, transform()->position()));
    } else {
        Camera* cam = Camera::main();
        const Vector3 w = cam ? cam->ScreenToWorldPoint(mousePos) : mousePos;
        const Vector3 p = transform()->position();
        transform()->SetPosition(Vector3(w.x, w.y, p.z));
    }
    if (actionOnMouseDrag) actionOnMouseDrag(this);
}

void Drag3DSimple::OnMouseUp() {
    // The finger's x and y in the world: on the drag plane for a perspective camera (a
    // screen point at depth 0 would be the camera's own position there).
    Camera* cam = Camera::main();
    const Vector3 w = perspectiveProjection ? GetWorldPositionOnPlane(mousePos, transform()->position())
                      : cam                 ? cam->ScreenToWorldPoint(mousePos)
                                            : mousePos;
    lastHits2D.clear();
    for (Collider2D* c : Physics2D::OverlapPointAll(Vector2(w.x, w.y))) lastHits2D.emplace_back(c);
    lastHits3D.clear();
    if (rayTarget) Raycast3D(0.25f);
    if (actionOnMouseUp) actionOnMouseUp(this);
    if (scaleOnClick) {
        StopCoroutine(scaleAnimation);
        scaleAnimation = StartCoroutine(ResetScale());
    }
}

void Drag3DSimple::Trigger3DRaycast() {
    if (rayTarget) Raycast3D(1.0f);
}

void Drag3DSimple::Raycast3D(float towardCamera) {
    // The ray starts under the finger, towardCamera units in front of the target's plane, and runs
    // up to 100 units along this object's own forward, not the camera's.
    const Vector3 from =
        GetWorldPositionOnPlane(mousePos, rayTarget->transform()->position() - CameraForward() * towardCamera);
    lastHits3D = Physics::RaycastAll(from, transform()->forward(), 100.0f);
}

Vector3 Drag3DSimple::GetWorldPositionOnPlane(const Vector3& screen, const Vector3& world) const {
    return PointerRay::OnCameraPlane(screen, world);
}

void Drag3DSimple::ReturnToInitialPosition() {
    StopCoroutine(interpolatingMovement);
    interpolatingMovement = StartCoroutine(InterpolateToInitialPosition());
}

Routine Drag3DSimple::AnimateScaleOnClick() {
    // Dividing by 0.25 makes u reach 1 in a quarter of a second: a frame of 0.05 s adds 0.2.
    for (float u = 0; u < 1; u += Time::deltaTime() / 0.25f) {
        transform()->localScale = Vector3::Lerp(initialScale, clickedScale, Eased(u));
        co_await Wait::Frame();
    }
}

Routine Drag3DSimple::ResetScale() {
    for (float u = 0; u < 1; u += Time::deltaTime() / 0.1f) {
        transform()->localScale = Vector3::Lerp(clickedScale, initialScale, Eased(u));
        co_await Wait::Frame();
    }
}

Routine Drag3DSimple::InterpolateToInitialPosition() {
    const Vector3 from = transform()->position();
    for (float u = 0; u < 1; u += Time::deltaTime() / 0.125f) {
        // initialPosition is read each frame, so UpdateInitialPosition can redirect a glide
        // already under way.
        transform()->SetPosition(Vector3::Lerp(from, initialPosition, Eased(u)));
        co_await Wait::Frame();
    }
    // The loop ends without a step at u 1, so the exact end position is set here.
    transform()->SetPosition(initialPosition);
}

}  // namespace vandoria
