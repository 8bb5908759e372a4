#pragma once
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

#include "util/behaviours/Axis.h"
#include "util/behaviours/SpeedSource.h"

namespace vandoria {

// Spins the object about one of its own axes with a speed: the rigid body's velocity along
// world z, or a character mover's (negated, and only while it moves).
class RotationByVelocity : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    Axis axis = Axis::X;
    float revolutionsPerVelocity = 1;  // degrees per unit of speed and second
    bool manualVelocity = false;

    // Called each frame.
    void Update() override;
    // From now on the speed is the mover's; `mover` must be a component (the character mover).
    void SetToManualVelocity(SpeedSource* mover);

private:
    engine::Ref<engine::Component> mover_;
};

}  // namespace vandoria
