#pragma once
// An area the companion cannot walk on (the road): a tap on it shows the red ground marker
// where the tap meets the scene.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class GroundMovementIndicator;

class NotWalkableAreaIndicator : public engine::Behaviour {
public:
    static constexpr float RAY_LENGTH = 4096.0f;

    engine::Ref<engine::GameObject> companion;
    engine::Ref<GroundMovementIndicator> movementIndicator;  // scene

    // Called before the first frame: takes the companion.
    void Start() override;
    // A tap released over the area: a ray along the main camera's view from the tap.
    void OnMouseUp() override;
};

}  // namespace vandoria
