#pragma once
// The jumper of an effector tile: the jump's target and whether it is a free jump.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileJumper : public engine::Behaviour {
public:
    engine::Vector3 jumpTarget;
    bool freeJump = false;
};

}  // namespace vandoria
