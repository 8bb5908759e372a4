#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// A record on the mixer: spins while enabled; `Destroy` shrinks it away.
class DJDisc : public engine::Behaviour {
public:
    engine::Vector3 rotation{0.0f, 0.0f, -180.0f};  // degrees per second

    // Each frame while enabled: turns by rotation x frame time.
    void Update() override;
    // Starts the shrinking that ends in the disc's destruction.
    void Destroy();
    // The scale falls linearly to zero over 0.25 s, then the object is destroyed.
    engine::Routine AnimateScaleDown();
};

}  // namespace vandoria
