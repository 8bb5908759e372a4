#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// The arrow under a speech bubble: slides along the bubble's lower edge and tilts as the
// turning camera's yaw moves through `range` degrees about `angleOffset`.
class SpeechBubbleArrow : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> parent;  // the bubble, taken when it starts
    engine::Ref<engine::Transform> camera;
    float range = 30.0f;  // degrees of yaw across the whole edge
    float rot = 30.0f;    // degrees of tilt across it
    float angleOffset = 0.0f;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;

    // Called before the first update: the bubble is the parent's rectangle.
    void Start() override;
    // Each frame: place and tilt by the camera's yaw.
    void Update() override;
    // The place along the edge for a yaw: 0 the left end, 1 the right end.
    float Along(float yaw) const;

    void ButtonPress();
    void ButtonRelease();
};

}  // namespace vandoria
