#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Turns its object by dragging the pointer, within limits on each axis.
class CameraTouchRotation : public engine::Behaviour {
public:
    float speedH = 2.0f;
    float speedV = 2.0f;
    float MAX_VERTICAL_ROTATION = 60.0f;    // scene, degrees
    float MAX_HORIZONTAL_ROTATION = 90.0f;  // scene, degrees
    float yaw = 0.0f;
    float pitch = 0.0f;
    engine::Ref<engine::Transform> t;

    void Awake() override { t = transform(); }
    void Update() override;
};

}  // namespace vandoria
