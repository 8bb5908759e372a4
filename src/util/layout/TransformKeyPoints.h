#pragma once
// Moves an object (a letter activity's camera) to a key point with an ease-out that lands one
// second after `SetTarget` at `animationVelocity` 1, raises `onReachTarget` once, then follows
// the target until the next `SetTarget`.
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TransformKeyPoints : public engine::Behaviour {
public:
    engine::Callbacks<> onReachTarget;
    float animationVelocity = 1.0f;
    engine::Ref<engine::Transform> target;
    float t = 0.0f;  // progress 0..1

    // Starts a move to `tg` from where the object is now.
    void SetTarget(engine::Transform* tg);
    // Called each frame: moving while t < 1, attached to the target after.
    void Update() override;
};

}  // namespace vandoria
