#pragma once
// Turns its object as the camera is turned, so a flat picture always faces it.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class FaceCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> camera;  // the main camera's when empty

    void Update() override;
};

}  // namespace vandoria
