#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

enum class CAMERA_POSITION : int {
    CAMERA_POSITION_1 = 0,
    CAMERA_POSITION_2,
    CAMERA_POSITION_3,
    CAMERA_POSITION_4,
    CAMERA_POSITION_5,
    CAMERA_POSITION_6,
    CAMERA_POSITION_7,
    CAMERA_POSITION_8,
    CAMERA_POSITION_9,
    CAMERA_POSITION_10,
};

// Puts its object at one of up to ten preset world positions, and back at the first when
// disabled; games read the list as their stage data.
class CameraPositions : public engine::Behaviour {
public:
    CAMERA_POSITION cameraPosition = CAMERA_POSITION::CAMERA_POSITION_1;
    engine::Ref<engine::Transform> t;  // own placement, taken at start
    std::vector<engine::Vector3> positions = std::vector<engine::Vector3>(5);

    // Called before the first update: the chosen preset is applied.
    void Start() override;
    // Called when the component or its object is switched off: back at the first preset.
    void OnDisable() override;
    // Applies the chosen preset again; one outside 0 ... 9 or beyond the list changes nothing.
    void UpdatePosition();
};

}  // namespace vandoria
