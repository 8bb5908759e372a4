#pragma once
// A figure that turns its head toward the companion while the companion is within
// `nearRadius` of where the figure stands, and back to its first facing otherwise.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class LookAtObject : public engine::Behaviour {
public:
    float nearRadius = 2.5f;
    float rotationSpeed = 2.0f;
    engine::Ref<engine::Transform> objectToLook;
    bool companionLookAt = false;
    bool lookAtCompanion = true;
    bool lockYAxis = true;
    engine::Quaternion initialRotation;

    // Called before the first frame: its facing; not near yet.
    void Start() override;
    // Every frame: look or turn back, then the nearness for the next frame.
    void Update() override;
};

}  // namespace vandoria
