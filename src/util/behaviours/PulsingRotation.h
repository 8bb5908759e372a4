#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Pulses and tumbles: the scale swings between 0 and twice the start size at
// `distanceFrequency` radians a second while the object turns about its own axes.
class RotateSpecial : public engine::Behaviour {
public:
    float distanceFrequency = 1;      // radians per second
    engine::Vector3 rotationVelocty;  // degrees per second per axis

    // Called before the first frame: the start size.
    void Start() override { size_ = transform()->localScale.x; }
    // Called each frame.
    void Update() override;

    float phase() const { return phase_; }

private:
    float size_ = 1, phase_ = 0;
};

}  // namespace vandoria
