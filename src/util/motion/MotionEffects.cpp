/*
 * A spring step with no time factor, so its pace follows the call rate. From 0 towards 10 at rest,
 * with strength 0.3 and drag 0.7, it gives 3, 7.2, then 10.98, overshooting before it settles.
 */
#include "util/motion/MotionEffects.h"

namespace vandoria {

engine::Vector3 MotionEffects::LerpSpring(const engine::Vector3& currentPos, const engine::Vector3& targetPos,
                                          engine::Vector3& velocity, float drag, float strength) {
    velocity = engine::Vector3((targetPos - currentPos) * strength + velocity * drag);
    return engine::Vector3(currentPos + velocity);
}

}  // namespace vandoria
