/*
 * Drives a uniform scale and a rotation from frame time.
 */
#include "util/behaviours/PulsingRotation.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(RotateSpecial);

void RotateSpecial::Update() {
    const float dt = engine::Time::deltaTime();
    // Wrapped at a full turn so the float keeps its precision over long runs.
    phase_ = std::fmod(phase_ + distanceFrequency * dt, 6.2831855f);
    // With size 1, phase 0 gives 2 and half a turn gives 0.
    const float s = size_ * (std::cos(phase_) + 1.0f);
    transform()->localScale = engine::Vector3(s, s, s);
    transform()->Rotate(rotationVelocty * dt);
}

}  // namespace vandoria
