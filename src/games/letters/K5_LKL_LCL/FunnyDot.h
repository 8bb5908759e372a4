#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// A dot that jiggles round its rest place, a new random target each time it gets there.
class FunnyDot : public engine::Behaviour {
public:
    engine::Vector3 rpos;  // rest position: the holder's origin
    float shakeA = 1.0f;   // amplitude
    float movt = 0.0f;     // what is left of the current jiggle
    engine::Vector3 movd;  // its target

    // Each frame: a step toward the target, a new target once the jiggle is spent.
    void Update() override;
};

}  // namespace vandoria
