#pragma once
// Lifts its object's physics body while the body's centre of mass is under the water level
// (the height of `sea`), by `force` per unit of depth, so it floats. Put on an object by the
// scene; nothing calls it.
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class RigidbodyFloat : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> sea;
    float force = 2000.0f;

    // Takes the object's own body.
    void Start() override;
    // At each physics step: the lift, as a continuous force, when under water.
    void FixedUpdate() override;
};

}  // namespace vandoria
