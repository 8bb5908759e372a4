#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Whether a renderer casts shadows, and from which faces (state: shadows are drawn as soft
// ellipses, not from these).
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Something that would be drawn: an enabled flag, its materials and a world bounding box.
class Renderer : public Component {
public:
    // Joins the player's visibility list (engine/src/render/RendererVisibility.cpp).
    Renderer();
    bool enabled = true;
    // Draw order among 2D renderers: layers by name, then the order within the layer.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    // Whether shadows fall on it (state: a lit sprite material reads it, nothing draws them).
    bool receiveShadows = true;
    // The materials as assigned (possibly shared with other renderers).
    std::vector<MaterialPtr> sharedMaterials;

    // An object copy takes the settings and the materials as assigned; the original's own
    // copies stay its own, so the copy's materials() makes copies for the copy.
    Renderer& operator=(const Renderer& o);

    MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    void SetSharedMaterial(MaterialPtr m);

    // This renderer's own materials: on first use each shared material is replaced by a
    // copy that belongs to this renderer, so changing it leaves other renderers alone.
    const std::vector<MaterialPtr>& materials();
    MaterialPtr material();

    // World-space bounding box. A plain renderer has a zero-size box at its position.
    virtual Bounds bounds() const;

    // The axis-aligned box holding the eight corners of `local` carried through `localToWorld`.
    static Bounds TransformBounds(const Bounds& local, const glm::mat4& localToWorld);

    // Whether some enabled camera that shows its layer had its bounds in view at the end of
    // the last frame (false before the first frame's end, when disabled or inactive). A change
    // sends OnBecameVisible or OnBecameInvisible to the enabled behaviours of its object.
    // Only renderers whose object has a behaviour, or that were asked this before, are tested
    // at a frame's end; another is tested when asked.
    bool isVisible() const;

private:
    friend class RendererVisibility;
    std::vector<MaterialPtr> instances_;
    mutable bool visible_ = false;
    mutable bool asked_ = false;
    mutable bool stale_ = false;  // a frame ended without testing it
};

// Shows the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    ~MeshRenderer() override;
    // The filter mesh's bounds in world space; a zero-size box at the position without a mesh.
    Bounds bounds() const override;
};

// A deformable mesh renderer; its mesh is its own.
class SkinnedMeshRenderer : public Renderer {
public:
    ~SkinnedMeshRenderer() override;
    MeshPtr sharedMesh;
    Bounds bounds() const override;
    // Blend-shape weights (0-100) by the index of the mesh's shape; reading an index the
    // mesh lacks gives 0, setting one is ignored. By name through Mesh::GetBlendShapeIndex.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    // Writes the current pose into `mesh`: the shared mesh's geometry with the blend-shape
    // weights applied and no shapes of its own (an empty mesh without a shared mesh).
    void BakeMesh(Mesh& mesh) const;

private:
    std::vector<float> weights_;
};

}  // namespace engine
