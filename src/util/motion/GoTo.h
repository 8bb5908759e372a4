#pragma once
// Moves its object in a straight line from where it started to a point or an object over
// `duration` seconds; once there, raises `onReachTarget` on every frame.
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class GoTo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetTransform;  // followed when set
    engine::Vector3 targetVector;
    std::function<void()> onReachTarget;
    float duration = 1.0f;
    float t = 0.0f;
    engine::Vector3 startPos;

    // Called before the first update: the move starts from here.
    void Start() override;
    void Update() override;
};

}  // namespace vandoria
