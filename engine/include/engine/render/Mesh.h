#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Geometry: vertices with optional normals, UVs and colours (each empty or one per vertex),
// triangles in sub-meshes (one per material), blend shapes as vertex deltas, and a local
// bounding box.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    // One per vertex or empty (then the renderer shades each triangle flat).
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // Triangles as vertex indices, three per triangle, clockwise seen from the front: every
    // sub-mesh's in order. SetTriangles keeps the sub-mesh table in step.
    std::vector<int> triangles;
    // Sub-meshes as ranges of `triangles`; empty means one sub-mesh over all of them.
    struct SubMesh {
        int indexStart = 0;
        int indexCount = 0;
    };
    std::vector<SubMesh> subMeshes;
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    // The indices of sub-mesh `index` (all of them for 0 without a table); empty outside.
    std::vector<int> GetTriangles(int index) const;
    // Replaces sub-mesh `index`'s triangles (growing the table as needed).
    void SetTriangles(const std::vector<int>& indices, int index);

    // Names of its blend shapes, by index.
    std::vector<std::string> blendShapeNames;
    // Per shape, the vertex deltas at full weight (100): empty or one per vertex.
    std::vector<std::vector<Vector3>> blendShapeDeltas;
    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // The index of a blend shape by name, or -1.
    int GetBlendShapeIndex(const std::string& shapeName) const;
    std::string GetBlendShapeName(int index) const;
    // Adds a shape; `deltas` must be empty or one per vertex (else the shape moves nothing).
    void AddBlendShapeFrame(const std::string& shapeName, std::vector<Vector3> deltas);
    // The vertices with shape weights (0-100 by shape index) applied.
    std::vector<Vector3> BlendedVertices(const std::vector<float>& weights) const;

    // Local bounding box; RecalculateBounds fits it to the vertices.
    Bounds bounds;
    void RecalculateBounds();
    // Normals averaged from the triangles around each vertex.
    void RecalculateNormals();
    // Raised by every change a renderer must see again (call after editing the arrays).
    int version = 0;
    void MarkChanged() { ++version; }

    // An axis-aligned box of the given size centred on the origin (8 corner vertices, corner
    // i at +x when bit 0 is set, +y for bit 1, +z for bit 2; 12 triangles facing out).
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one());
    // The 36 indices of Box's triangles.
    static const std::vector<int>& BoxTriangles();
};

using MeshPtr = std::shared_ptr<Mesh>;

// Holds the mesh that a MeshRenderer on the same object shows.
class MeshFilter : public Component {
public:
    ~MeshFilter() override;
    MeshPtr sharedMesh;

    // The filter's own mesh, safe to edit: on first use (and again once `sharedMesh` was
    // replaced) a copy of `sharedMesh` (a new empty mesh without one) that becomes
    // `sharedMesh`, so other objects showing the original keep it unchanged.
    const MeshPtr& mesh();

    // An object copy shares the original's `sharedMesh`; its own mesh is made on its first use.
    MeshFilter& operator=(const MeshFilter& o) {
        Component::operator=(o);
        sharedMesh = o.sharedMesh;
        return *this;
    }

private:
    MeshPtr instance_;
};

}  // namespace engine
