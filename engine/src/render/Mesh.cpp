#include "engine/render/Mesh.h"

namespace engine {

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
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
