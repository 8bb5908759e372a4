#pragma once
// Where the finger points in the world, through the main camera.
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace vandoria::PointerRay {

// The finger's screen position.
inline engine::Vector3 Screen() { return engine::Input::mousePosition(); }

// The point `depth` in front of the main camera under the finger (its position without one).
inline engine::Vector3 WorldAtDepth(float depth) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 s = Screen();
    return cam ? cam->ScreenToWorldPoint(engine::Vector3(s.x, s.y, depth)) : engine::Vector3(s.x, s.y, 0);
}

// Where the line through `o` along `d` meets the plane through `p` with normal `n`; a line
// parallel to the plane is not guarded against.
inline engine::Vector3 RayPlane(const engine::Vector3& o, const engine::Vector3& d, const engine::Vector3& n,
                                const engine::Vector3& p) {
    return o - d * (engine::Vector3::Dot(n, o - p) / engine::Vector3::Dot(n, d));
}

// The main camera's ray through the screen point meeting the camera-facing plane through
// `planePoint`, at the distance the plane test gives (also behind the camera).
inline engine::Vector3 OnCameraPlane(const engine::Vector3& screen, const engine::Vector3& planePoint) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return planePoint;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0));
    const engine::Vector3 n = cam->transform()->forward();
    const float t = engine::Vector3::Dot(n, planePoint - ray.origin) / engine::Vector3::Dot(n, ray.direction);
    return ray.GetPoint(t);
}

// The finger on the camera-facing plane through `planePoint`.
inline engine::Vector3 FingerOnPlane(const engine::Vector3& planePoint) { return OnCameraPlane(Screen(), planePoint); }

}  // namespace vandoria::PointerRay
