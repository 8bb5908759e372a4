/*
 * Converts a speed into a per-frame turn about the chosen axis, with manualVelocity deciding
 * whether the rigid body or the mover supplies it.
 */
#include "util/behaviours/RotationByVelocity.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(RotationByVelocity);

void RotationByVelocity::SetToManualVelocity(SpeedSource* mover) {
    // Kept as a component and cast back in Update; a mover that isn't a component is stored as
    // null, and the object then doesn't turn.
    mover_ = dynamic_cast<engine::Component*>(mover);
    manualVelocity = true;
}

void RotationByVelocity::Update() {
    float v = 0;
    if (manualVelocity) {
        const auto* mover = dynamic_cast<const SpeedSource*>(mover_.get());
        if (!mover || !mover->move()) return;
        v = -mover->currentSpeed();
    } else {
        if (!rb) return;
        v = rb->velocity().z;
    }
    transform()->Rotate(AxisVector(axis) * (v * engine::Time::deltaTime() * revolutionsPerVelocity));
}

}  // namespace vandoria
