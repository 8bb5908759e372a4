/*
 * Interpolates from the position held at start, using elapsed time capped at the duration. The
 * target is read again each frame, so a moving one is still met on arrival.
 */
#include "util/motion/GoTo.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(GoTo);

void GoTo::Start() {
    t = 0.0f;
    startPos = transform()->position();
}

void GoTo::Update() {
    t = std::min(t + engine::Time::deltaTime(), duration);
    if (targetTransform) targetVector = targetTransform->position();
    // A duration of zero arrives on the first update and avoids the division.
    const float share = duration > 0.0f ? engine::Mathf::Clamp01(t / duration) : 1.0f;
    transform()->SetPosition(engine::Vector3(startPos + (targetVector - startPos) * share));
    // Raised on every frame once arrived, not only the first.
    if (t >= duration && onReachTarget) onReachTarget();
}

}  // namespace vandoria
