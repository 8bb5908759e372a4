#pragma once
// The camera follow of the beach: the camera keeps within `near_th` of its target and
// slides sideways away from pieces that come too close.
#include <vector>

#include "engine/math/Math.h"

#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"

namespace vandoria {

class K5_LNK_RCL::Displacer : public engine::Behaviour {
public:
    float max_vel = 4.0f;
    float near_th = 6.0f;
    float sep_vel = 1.0f;
    engine::Vector3 target;
    engine::Ref<K5_LNK_RCL> game;
    std::vector<engine::Ref<Trash>> pieces;

    // Called when created: the first target is its own position.
    void Awake() override;
    void Update() override;
};

}  // namespace vandoria
