#pragma once
// A figure that follows the companion (keeping `distanceFromObject` from it) while the
// companion is within `nearRadius` of the figure's home, and walks home otherwise.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class FollowObject : public engine::Behaviour {
public:
    float nearRadius = 2.5f;
    float rotationSpeed = 2.0f;
    float followSpeed = 2.0f;
    float distanceFromObject = 1.0f;
    engine::Ref<engine::Transform> objectToLook;
    bool companionLookAt = false;
    bool lookAtCompanion = true;
    bool lockYAxis = true;
    bool stayOnPosition = true;
    engine::Quaternion initialRotation;
    engine::Vector3 initialPosition;
    engine::Vector3 posDiff;
    engine::Vector3 targetPositionOffset;

    // Called before the first frame: its home pose; not near yet.
    void Start() override;
    // Every frame: follow or go home, then the nearness (from home) for the next frame.
    void Update() override;

protected:
    // Called at every follow step, before the move.
    virtual void BeforeFollowStep() {}
    void SmoothFollowAt(const engine::Vector3& point);
};

}  // namespace vandoria
