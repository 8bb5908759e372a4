#pragma once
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

}  // namespace vandoria
