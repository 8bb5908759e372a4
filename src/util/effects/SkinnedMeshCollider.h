#pragma once
#include "engine/core/Object.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

// A mesh collider that takes the current pose of its skinned mesh.
class SkinnedMeshCollider : public engine::Behaviour {
public:
    ~SkinnedMeshCollider() override;

    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Ref<engine::MeshCollider> col;

    // Called when the component exists: takes its renderer and collider, then updates.
    void Awake() override;
    // Bakes the current pose into a new mesh and gives it to the collider.
    void UpdateCollider();
};

}  // namespace vandoria
