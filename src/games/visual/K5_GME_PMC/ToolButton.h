#pragma once
// One button of the painting tool bar: pressed, it rises `yOffset` above its resting height,
// easing there every frame.
#include "engine/scene/Component.h"

namespace vandoria::K5_GME_PMC_Scripts {

class ToolButton : public engine::Behaviour {
public:
    float startY = 0.0f;
    float yOffset = 10.0f;
    bool pressed = false;

    // Logs " - press!".
    void SetPressed(bool p);
    // Before the first frame: the resting height is its local height then.
    void Start() override;
    // Every frame: the local height moves toward its goal by clamp(2 x frame time, 0, 1).
    void Update() override;
};

}  // namespace vandoria::K5_GME_PMC_Scripts
