#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Grows the object with the screen's width: when it starts, its local scale is multiplied by
// the square root of (main camera aspect / aspectRatioModifier).
class ScaleByAspectRatio : public engine::Behaviour {
public:
    float aspectRatioModifier = 0.5622189f;

    // Called before the first frame.
    void Start() override;
};

}  // namespace vandoria
