#pragma once
// Fitting to the screen's shape: a camera's viewport held to a fixed ratio, and an object
// scaled in portrait.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Shrinks its camera's viewport, centred, to a fixed height-to-width ratio at start: bars at
// the sides of a screen too wide, above and below on one too tall.
class CameraAspectRationFixer : public engine::Behaviour {
public:
    float aspect_ratio = 0.5625f;        // the viewport's wanted height over its width, in pixels
    engine::Ref<engine::Camera> camera;  // the camera on the same object, taken at start

    // Called before the first update: the viewport is fitted to the screen as it is now.
    void Start() override;
};

// In portrait, scales its object each frame by the screen's width over its height; in
// landscape the scale is left as it is (a portrait scale stays after a turn).
class AspectRatioFit : public engine::Behaviour {
public:
    float baseScale = 1.0f;

    // Called every frame.
    void Update() override;
};

}  // namespace vandoria
