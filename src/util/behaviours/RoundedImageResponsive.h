#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Keeps the ring of the rounded image on its object as thick as the screen asks: each frame
// its border is main camera aspect * ln(screen width in pixels) / aspectModifier (0: left alone).
class RoundedImageResponsive : public engine::Behaviour {
public:
    float aspectModifier = 2;

    // Called each frame.
    void Update() override;
};

}  // namespace vandoria
