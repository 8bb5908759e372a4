/*
 * Covers what renderers share: copying, materials and world bounds. Reading materials() replaces
 * each shared material with a private copy and records it in instances_, so a second read returns
 * the same copies. Bounds without a mesh shrink to a point at the object's position.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace engine {

Renderer& Renderer::operator=(const Renderer& o) {
    Component::operator=(o);
    enabled = o.enabled;
    sortingLayerName = o.sortingLayerName;
    sortingOrder = o.sortingOrder;
    shadowCastingMode = o.shadowCastingMode;
    receiveShadows = o.receiveShadows;
    sharedMaterials = o.sharedMaterials;
    // The copied materials do not count as this renderer's own, so its next materials() call makes
    // fresh copies instead of changing those of `o`.
    instances_.clear();
    return *this;
}

ENGINE_COPYABLE(MeshRenderer);

// Each class's table of virtual functions lives here, so using the class links this declaration.
MeshRenderer::~MeshRenderer() = default;

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials.front() = std::move(m);
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (auto& m : sharedMaterials) {
        if (!m) continue;
        if (std::find(instances_.begin(), instances_.end(), m) != instances_.end()) continue;
        // `m` refers to the slot itself, so the copy takes the original's place. A material
        // assigned to two slots ends up as two separate copies.
        m = m->Instantiate();
        instances_.push_back(m);
    }
    // Forget copies that are no longer assigned.
    std::erase_if(instances_, [this](const MaterialPtr& m) {
        return std::find(sharedMaterials.begin(), sharedMaterials.end(), m) == sharedMaterials.end();
    });
    return sharedMaterials;
}

// Goes through materials(), so asking for the first material gives every slot its own copy.
MaterialPtr Renderer::material() {
    const auto& all = materials();
    return all.empty() ? nullptr : all.front();
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

Bounds Renderer::TransformBounds(const Bounds& local, const glm::mat4& localToWorld) {
    Bounds out;
    // The bits of i pick the signs: i = 5 is +x, -y, +z. All eight corners are needed because
    // rotation can make any of them the outermost; extents of 1 turned 45 degrees about Y reach
    // about 1.41 in x.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = local.center + Vector3((i & 1) ? local.extents.x : -local.extents.x,
                                                      (i & 2) ? local.extents.y : -local.extents.y,
                                                      (i & 4) ? local.extents.z : -local.extents.z);
        const Vector3 world = Vector3(glm::vec3(localToWorld * glm::vec4(glm::vec3(corner), 1.0f)));
        // The first corner starts the box, so that the default value of `out` does not stretch it.
        if (i == 0)
            out = Bounds(world, Vector3::zero());
        else
            out.Encapsulate(world);
    }
    return out;
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    return TransformBounds(filter->sharedMesh->bounds, transform()->localToWorldMatrix());
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh) return Renderer::bounds();
    return TransformBounds(sharedMesh->bounds, transform()->localToWorldMatrix());
}

}  // namespace engine
