#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Spins the object about `axis`, in its own space, at `speed` degrees a second.
class Rotator : public engine::Behaviour {
public:
    engine::Vector3 axis{0, 1, 0};
    float speed = 0;

    // Called each frame.
    void Update() override;
};

}  // namespace vandoria
