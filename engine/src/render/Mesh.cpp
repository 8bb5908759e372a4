#include "engine/render/Mesh.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(MeshFilter);
ENGINE_COPYABLE(TextMesh);

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapeNames.size(); ++i)
        if (blendShapeNames[i] == shapeName) return static_cast<int>(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? blendShapeNames[static_cast<size_t>(index)] : std::string();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 mn = vertices.front(), mx = vertices.front();
    for (const Vector3& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds.SetMinMax(mn, mx);
}

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i)
        mesh->vertices.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    mesh->triangles = BoxTriangles();
    mesh->RecalculateBounds();
    return mesh;
}

const std::vector<int>& Mesh::BoxTriangles() {
    // Each face as a quad a, b, c, d with (b - a) x (c - a) pointing out.
    static const std::vector<int> triangles = [] {
        const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5}, {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
        std::vector<int> out;
        for (const auto& f : faces) out.insert(out.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
        return out;
    }();
    return triangles;
}

}  // namespace engine
