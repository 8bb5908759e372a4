/*
 * Moves an object toward a target over several frames, then pins it there. Setting a target
 * restarts the progress.
 */
#include "util/layout/TransformKeyPoints.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(TransformKeyPoints);

void TransformKeyPoints::SetTarget(engine::Transform* tg) {
    target = tg;
    t = 0.0f;
}

void TransformKeyPoints::Update() {
    engine::Transform* goal = target.get();
    if (!goal) return;
    engine::Transform* self = transform();
    if (t >= 1.0f) {
        self->SetPosition(goal->position());
        self->SetRotation(goal->rotation());
        return;
    }
    t = std::min(t + engine::Time::deltaTime() * animationVelocity, 1.0f);
    const engine::Vector3 from = self->position();
    // The blend starts from the current position, so t = 0.5 covers half of what remains and t = 1
    // lands exactly.
    self->SetPosition(from + (goal->position() - from) * t);
    self->SetRotation(engine::Quaternion::Lerp(self->rotation(), goal->rotation(), t));
    // Raised last, so a listener that sets a new target is not overwritten by this frame's move.
    if (t >= 1.0f) onReachTarget.Invoke();
}

}  // namespace vandoria
