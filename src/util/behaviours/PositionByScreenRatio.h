#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Spreads the flagged world coordinates with the screen's shape: each is multiplied, when it
// starts, by (main camera aspect / aspectRatioModifier)^0.75.
class PositionByAspectRatio : public engine::Behaviour {
public:
    float aspectRatioModifier = 0.5622189f;
    bool x = false;
    bool y = false;
    bool z = false;

    // Called before the first frame.
    void Start() override;
};

}  // namespace vandoria
