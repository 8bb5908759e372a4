#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Geometry kept as its vertices and local bounding box (nothing is drawn headless).
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    // Triangles as vertex indices, three per triangle, clockwise seen from the front.
    std::vector<int> triangles;
    // Names of its blend shapes, by index.
    std::vector<std::string> blendShapeNames;
    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // The index of a blend shape by name, or -1.
    int GetBlendShapeIndex(const std::string& shapeName) const;
    std::string GetBlendShapeName(int index) const;
    // Local bounding box; RecalculateBounds fits it to the vertices.
    Bounds bounds;

    void RecalculateBounds();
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
    MeshPtr sharedMesh;
};

}  // namespace engine
