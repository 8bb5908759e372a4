#pragma once
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Feeds its object's own material the band of distances over which the shader fades it:
// "_MinVisDistance" (the camera's distance less half the object) and "_MaxVisDistance"
// (that plus `percentageVisibility` of the object's size).
class DistanceFade : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;      // the main camera, taken at start
    engine::Ref<engine::Transform> camT;  // its placement
    engine::Ref<engine::Transform> t;     // own placement
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPtr mat;  // the renderer's own material
    float objectSize = 1.0f;  // world units
    float middleSize = 0.5f;  // half of objectSize, from start
    float percentageVisibility = 1.0f;

    // Called before the first update: the camera, renderer and own material are taken.
    void Start() override;
    // Called every frame.
    void Update() override;
};

}  // namespace vandoria
