#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Carries the points where the littered animals wait: it stands where the camera stands,
// turned with the camera's heading, but tilted up or down no further than its limits, so
// the points stay above the sea floor when the child looks down at it.
class ViewPointsAnchor : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> view;  // the camera's placement
    float minPitch = -10.0f;              // degrees, negative looks up
    float maxPitch = 15.0f;               // degrees, positive looks down

    // After every update: follows the view.
    void LateUpdate() override;
};

}  // namespace vandoria
