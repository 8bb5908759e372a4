#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A view into the scene, kept as its projection settings.
class Camera : public Behaviour {
public:
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the vertical size of the view (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }

    // Called once when awake: the camera joins the list main() reads.
    void Awake() override;

    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* main();

    // Projection (engine/src/CameraProjection.cpp). The camera covers the whole screen;
    // screen points are pixels from the bottom left, viewport points fractions of the
    // screen; z is the distance in front of the camera along its forward axis.
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the point (perspective: away from the camera's
    // position; orthographic: along the forward axis).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    float aspect_ = 0.0f;
};

}  // namespace engine
