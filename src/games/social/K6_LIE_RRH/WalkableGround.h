#pragma once
// Keeps a walker on the walkable ground (layer 17) as it goes: after each frame its height
// becomes that of the ground under it, so ramps carry it up to a platform and down again.
// Ground higher than a step above it (a platform's side) is walked under, not climbed, and
// over a gap (nothing walkable within 3 units below) the walker keeps its height.
#include "engine/scene/Component.h"

namespace vandoria {

class WalkableGround : public engine::Behaviour {
public:
    static constexpr int WALKABLE_MASK = 1 << 17;
    float stepHeight = 0.6f;

    void LateUpdate() override;
    // The height of the walkable ground under (x, z) at most a step above `y`; false when none.
    static bool GroundUnder(float x, float y, float z, float step, float& ground);
};

}  // namespace vandoria
