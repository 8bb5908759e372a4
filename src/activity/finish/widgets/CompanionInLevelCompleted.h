#pragma once
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

// Places the 3D companion in front of a camera, sized by the camera's viewport width.
class CompanionInLevelCompleted : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera3D;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> companion3D;

    void Start() override;
    // character: scale 2.5 x the viewport width, at (0, -4.1, 7), world rotation (8, 0, 0).
    void FixCompanionPositionInCamera();
};

}  // namespace vandoria
