#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// In portrait, scales its object each frame by the screen's width over its height; in
// landscape the scale is left as it is (a portrait scale stays after a turn).
class AspectRatioFit : public engine::Behaviour {
public:
    float baseScale = 1.0f;

    // Called every frame.
    void Update() override;
};

}  // namespace vandoria
