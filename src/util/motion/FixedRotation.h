#pragma once
// Holds a transform at a fixed rotation (local or world), at once or easing towards it.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class FixedRotation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> t;  // the own transform when empty at wake
    engine::Vector3 rotationEuler;     // degrees
    engine::Quaternion rotation;
    bool isLocal = false;
    bool animated = false;
    float animationDuration = 0.0f;  // 0: set at once

    // Called once when the object wakes: the rotation from rotationEuler.
    void Awake() override;
    // Called after every update of the frame.
    void LateUpdate() override;
};

}  // namespace vandoria
