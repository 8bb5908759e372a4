#pragma once
// A camera that copies another (the AR camera) every frame: field of view, position and
// rotation.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CopyCameraAR : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> arCam;
    engine::Ref<engine::Camera> thisCamera;

    void Awake() override { thisCamera = GetComponent<engine::Camera>(); }
    void Update() override;
};

}  // namespace vandoria
