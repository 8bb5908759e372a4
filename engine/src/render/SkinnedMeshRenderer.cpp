/*
 * Keeps blend shape weights by index and bakes the blended shape into a plain mesh. weights_ grows
 * only when a weight is set, so an index beyond its end reads as 0.
 */
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
namespace engine {

ENGINE_COPYABLE(SkinnedMeshRenderer);

// Each class's table of virtual functions lives here, so using the class links this declaration.
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!sharedMesh || index < 0 || index >= sharedMesh->blendShapeCount()) {
        Debug::LogError("SkinnedMeshRenderer: no blend shape " + std::to_string(index));
        return;
    }
    // NaN or infinity would spread into the baked vertices; the old weight stays.
    if (!std::isfinite(weight)) return;
    if (static_cast<int>(weights_.size()) < sharedMesh->blendShapeCount())
        weights_.resize(static_cast<size_t>(sharedMesh->blendShapeCount()), 0.0f);
    weights_[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    // Saved before the assignment below overwrites it: a target at version 4 ends at 5, whatever
    // version sharedMesh has.
    const int version = mesh.version;
    if (sharedMesh) {
        mesh = *sharedMesh;
        mesh.vertices = sharedMesh->BlendedVertices(weights_);
    } else {
        mesh = Mesh();
    }
    mesh.name = sharedMesh ? sharedMesh->name : std::string();
    // The weights are already worked into the vertices, so keeping the shapes would let them be
    // applied twice.
    mesh.blendShapeNames.clear();
    mesh.blendShapeDeltas.clear();
    mesh.RecalculateBounds();
    mesh.version = version + 1;
}

}  // namespace engine
