#pragma once
// The gramophone: turns smoothly toward the companion while it is nearer than 2.5, back
// to its own rotation otherwise.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileGramophone : public engine::Behaviour {
public:
    float nearRadius = 2.5f;
    float rotationSpeed = 2.0f;
    engine::Ref<engine::Transform> companion;
    bool companionLookAt = false;
    engine::Quaternion initialRotation;

    // Called before the first frame: its own rotation kept.
    void Start() override { initialRotation = transform()->rotation(); }
    void Update() override;
    void SmoothLookAt(const engine::Vector3& point);
    void SmoothRotateAt(const engine::Quaternion& rotation);
};

}  // namespace vandoria
