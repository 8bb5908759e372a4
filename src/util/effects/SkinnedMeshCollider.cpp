/*
 * Gives the mesh collider a snapshot of the skinned mesh, once in Awake and again at each
 * UpdateCollider call; nothing here refreshes it in between.
 */
#include "util/effects/SkinnedMeshCollider.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SkinnedMeshCollider);

SkinnedMeshCollider::~SkinnedMeshCollider() = default;

void SkinnedMeshCollider::Awake() {
    meshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
    col = GetComponent<engine::MeshCollider>();
    UpdateCollider();
}

void SkinnedMeshCollider::UpdateCollider() {
    if (!meshRenderer || !col) return;
    // Each call bakes into a new mesh, leaving the one set before unaltered.
    auto baked = std::make_shared<engine::Mesh>();
    meshRenderer->BakeMesh(*baked);
    col->sharedMesh = nullptr;
    col->sharedMesh = baked;
}

}  // namespace vandoria
