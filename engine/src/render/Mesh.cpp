/*
 * Holds triangle geometry with optional submeshes and blend shapes, and gives a MeshFilter its own
 * copy of a mesh on demand. Submeshes are ranges of one shared index list, so changing one range
 * rebuilds the list and the ranges together. Blend shape names and deltas are parallel lists,
 * matched by index, and a shape's deltas count only while they match the vertices in number.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/TextMesh.h"
#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(MeshFilter);
ENGINE_COPYABLE(TextMesh);

// Each class's table of virtual functions lives here, so using the class links this declaration.
MeshFilter::~MeshFilter() = default;

// The first call copies the shared mesh and puts the copy in sharedMesh, so later calls find both
// equal and return the same object. Assigning another sharedMesh breaks that match and leads to a
// fresh copy; a null one leads to a new empty mesh.
const MeshPtr& MeshFilter::mesh() {
    if (!instance_ || instance_ != sharedMesh) {
        instance_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        if (sharedMesh) instance_->name += " (Instance)";
        sharedMesh = instance_;
    }
    return instance_;
}
TextMesh::~TextMesh() = default;

// With duplicate names the first shape wins, and an unknown name gives -1.
int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapeNames.size(); ++i)
        if (blendShapeNames[i] == shapeName) return static_cast<int>(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? blendShapeNames[static_cast<size_t>(index)] : std::string();
}

void Mesh::AddBlendShapeFrame(const std::string& shapeName, std::vector<Vector3> deltas) {
    // Deltas of the wrong length are emptied, but the shape is still added, so its name and index
    // stay valid and it moves nothing. The vertices must therefore be in place first.
    if (!deltas.empty() && deltas.size() != vertices.size()) deltas.clear();
    blendShapeNames.push_back(shapeName);
    blendShapeDeltas.resize(blendShapeNames.size() - 1);
    blendShapeDeltas.push_back(std::move(deltas));
    MarkChanged();
}

std::vector<Vector3> Mesh::BlendedVertices(const std::vector<float>& weights) const {
    std::vector<Vector3> out = vertices;
    const size_t shapes = std::min(weights.size(), blendShapeDeltas.size());
    for (size_t s = 0; s < shapes; ++s) {
        const auto& d = blendShapeDeltas[s];
        // Weights are percentages: 50 adds half of each delta, and values outside 0 to 100
        // extrapolate.
        const float w = weights[s] / 100.0f;
        if (w == 0.0f || d.size() != out.size()) continue;
        for (size_t i = 0; i < out.size(); ++i) out[i] = out[i] + d[i] * w;
    }
    return out;
}

std::vector<int> Mesh::GetTriangles(int index) const {
    if (subMeshes.empty()) return index == 0 ? triangles : std::vector<int>{};
    if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
    const SubMesh& s = subMeshes[static_cast<size_t>(index)];
    // Clamping keeps a range that runs past the list readable: with 12 indices, start 9 and count
    // 6 give the last three.
    const int start = std::clamp(s.indexStart, 0, static_cast<int>(triangles.size()));
    const int end = std::clamp(s.indexStart + s.indexCount, start, static_cast<int>(triangles.size()));
    return std::vector<int>(triangles.begin() + start, triangles.begin() + end);
}

// Copies every part out before clearing the list, so indices may even be this mesh's own
// triangles. Later ranges shift to fit: with parts of 6 and 3 indices, putting 3 into part 0 moves
// part 1's start from 6 to 3. An index past the end adds empty parts in between.
void Mesh::SetTriangles(const std::vector<int>& indices, int index) {
    if (index < 0) return;
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<int>(triangles.size())});
    std::vector<std::vector<int>> parts;
    for (int i = 0; i < static_cast<int>(subMeshes.size()); ++i) parts.push_back(GetTriangles(i));
    if (index >= static_cast<int>(parts.size())) parts.resize(static_cast<size_t>(index) + 1);
    parts[static_cast<size_t>(index)] = indices;
    triangles.clear();
    subMeshes.clear();
    for (const auto& p : parts) {
        subMeshes.push_back({static_cast<int>(triangles.size()), static_cast<int>(p.size())});
        triangles.insert(triangles.end(), p.begin(), p.end());
    }
    MarkChanged();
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

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    const int n = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the triangle's area, so larger faces pull a shared
        // normal more. Vertices whose sum stays zero, such as unused ones, get up below.
        const Vector3 f = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] = normals[a] + f;
        normals[b] = normals[b] + f;
        normals[c] = normals[c] + f;
    }
    for (Vector3& v : normals) v = v.sqrMagnitude() > 0 ? v.normalized() : Vector3::up();
    MarkChanged();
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
        // Corner numbers follow the bits in Box: 1 is +x, 2 is +y, 4 is +z. So {2, 6, 7, 3} are
        // the four corners with +y, the top face.
        const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5}, {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
        std::vector<int> out;
        for (const auto& f : faces) out.insert(out.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
        return out;
    }();
    return triangles;
}

}  // namespace engine
