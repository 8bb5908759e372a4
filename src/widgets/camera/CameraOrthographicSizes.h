#pragma once
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Picks its camera's orthographic size from a list by index; games read the list as stage data.
class CameraOrthographicSizes : public engine::Behaviour {
public:
    std::vector<float> sizes;
    int sizeIndex = 0;
    engine::Ref<engine::Camera> cam;  // the camera to size

    // Called before the first update: the chosen size is applied.
    void Start() override;
    // Applies the chosen size again; an index outside the list changes nothing.
    void UpdateSize();
};

}  // namespace vandoria
