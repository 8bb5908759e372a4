#pragma once
// A ball on a kinesthetic decoration: with `gravity` a free physics body, without it held
// where the world file put it (kinematic, detecting no collisions).
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileBallGravity : public engine::Behaviour {
public:
    bool gravity = false;  // side record BallGravity
    engine::Ref<engine::Rigidbody> rigidbodyBall;

    // Called before the first frame: the body rule.
    void Start() override;
};

}  // namespace vandoria
