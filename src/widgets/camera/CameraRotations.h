#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

enum class CAMERA_ROTATION : int {
    CAMERA_ROTATION_1 = 0,
    CAMERA_ROTATION_2,
    CAMERA_ROTATION_3,
    CAMERA_ROTATION_4,
    CAMERA_ROTATION_5,
    CAMERA_ROTATION_6,
    CAMERA_ROTATION_7,
    CAMERA_ROTATION_8,
    CAMERA_ROTATION_9,
    CAMERA_ROTATION_10,
};

// Puts its object at one of up to ten preset world rotations, and back at the first one when
// disabled; games read the list as their stage data.
class CameraRotations : public engine::Behaviour {
public:
    CAMERA_ROTATION cameraRotation = CAMERA_ROTATION::CAMERA_ROTATION_1;
    engine::Ref<engine::Transform> t;  // own placement, taken at start
    std::vector<engine::Vector3> rotations = std::vector<engine::Vector3>(5);

    // Called before the first update: the chosen preset is applied.
    void Start() override;
    // Called when the component or its object is switched off: back to the first preset.
    void OnDisable() override;
    // Applies the chosen preset again; one outside 0 ... 9 or beyond the list changes nothing.
    void UpdateRotation();
};

}  // namespace vandoria
