#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Turns its object toward `target` after each frame's updates, at most `speed` degrees a
// second (0 turns at once). No target, no turning.
class RotateTowards : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 180.0f;

    // Called after every Update of the frame.
    void LateUpdate() override;
};

}  // namespace vandoria
