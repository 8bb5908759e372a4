#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Lets the image on its object take touches only where it is opaque enough.
class AlphaButton : public engine::Behaviour {
public:
    float AlphaThreshold = 0.1f;

    // Called before the first frame: hands the threshold to the image.
    void Start() override;
};

}  // namespace vandoria
