#pragma once
// The spring step several effects share (the sound button's scale, the particle cannons'
// moves): one call a frame, the caller keeping the velocity.
#include "engine/math/Math.h"

namespace vandoria {

struct MotionEffects {
    // velocity = (targetPos - currentPos) * strength + velocity * drag; returns
    // currentPos + velocity. Callers use drag 0.7 and strength 0.3.
    static engine::Vector3 LerpSpring(const engine::Vector3& currentPos, const engine::Vector3& targetPos,
                                      engine::Vector3& velocity, float drag, float strength);
};

}  // namespace vandoria
