#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// The expanding ring of the sound counters: it grows by `sizeInc` of scale a second on every
// axis, its image fading with the time left, and goes in the first frame past `lifeTime`.
class RingDestroyer : public engine::Behaviour {
public:
    float lifeTime = 1.0f;  // seconds left
    float sizeInc = 3.0f;   // scale added per second

    // Called every frame.
    void Update() override;
};

}  // namespace vandoria
