#pragma once
// Holds a claw finger on its hinge: after every frame it keeps only the turn about its own
// z axis and puts it back where it was set up.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class RobotArmFinger : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> t;
    engine::Ref<engine::Rigidbody> fingerRB;
    engine::Vector3 initialRotation;  // world Euler angles, degrees in [0, 360)
    engine::Vector3 initialPosition;  // local

    // Called before the first update: the finger's pose as it hangs.
    void Start() override;
    // Called after every frame's updates: only the hinge angle is kept.
    void LateUpdate() override;

private:
    bool ready_ = false;
};

}  // namespace vandoria
