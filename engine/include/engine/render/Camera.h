#pragma once
#include <memory>
#include <optional>

#include "engine/math/ColorGradient.h"
#include "engine/math/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

// A view into the scene, kept as its projection settings.
class Camera : public Behaviour {
public:
    ~Camera() override;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the vertical size of the view (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // High dynamic range rendering asked for; kept as a setting.
    bool allowHDR = true;
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Color(0.19215687f, 0.3019608f, 0.4745098f, 0.0f);
    // When set, the background is this gradient from the bottom (0) to the top (1) of the view.
    std::optional<ColorGradient> backgroundGradient;
    // Layers it shows (by GameObject::layer bit); cameras draw in order of depth.
    int cullingMask = ~0;
    float depth = 0.0f;
    // The part of the screen (or target) it covers, as fractions: x, y, width, height.
    Rect rect = Rect(0, 0, 1, 1);
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;
    // Whether it shows objects of a layer.
    bool Shows(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // Width over height: its pixel rectangle's unless set.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }

    // Called once when awake: the camera joins the list main() reads.
    void Awake() override;

    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* main();

    // Projection (engine/src/CameraProjection.cpp). The camera covers `rect` of the
    // screen (or of its target texture); screen points are pixels from the bottom left,
    // viewport points fractions of that rectangle; z is the distance in front of the
    // camera along its forward axis.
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
    // Whether a world box may be in view: false only when all its corners lie beyond one
    // plane of the view volume (sides, near or far).
    bool InView(const Bounds& world) const;

private:
    float aspect_ = 0.0f;
};

}  // namespace engine
