/*
 * Turns meshes into GL vertex and index buffers. Get serves lasting meshes: Flatten builds the
 * arrays, their hash looks up an equal copy in byContent_, and Upload runs only when there is
 * none, so meshes of equal content can share one copy. Stream fills buffers of its own per key on
 * each call, with no sharing. Sweep drops entries of expired meshes, then the content records they
 * leave behind, and streamed buffers not used since the sweep before.
 */
#include "engine/present/gl/GlMeshes.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include <epoxy/gl.h>

namespace engine {

namespace {

constexpr int kFloats = 12;

void Free(GlMesh& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    g = GlMesh{};
}

// Only narrows the search: equal hashes don't prove equal content, so Get compares the arrays as
// well. The ranges count too, because the same indices can be split into submeshes differently.
size_t Hash(const std::vector<float>& data, const std::vector<unsigned>& indices,
            const std::vector<GlMesh::Range>& ranges) {
    auto bytes = [](const auto& v) {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(v[0])));
    };
    size_t h = bytes(data);
    h ^= bytes(indices) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    for (const GlMesh::Range& r : ranges)
        h ^= static_cast<size_t>(r.first) * 31 + static_cast<size_t>(r.count) + 0x9e3779b97f4a7c15ull + (h << 6) +
             (h >> 2);
    return h;
}

bool Same(const std::vector<GlMesh::Range>& a, const std::vector<GlMesh::Range>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const GlMesh::Range& x, const GlMesh::Range& y) { return x.first == y.first && x.count == y.count; });
}

}  // namespace

GlMeshes::~GlMeshes() {
    // Entries own the Shared copies, which delete their GL objects as they go; streamed buffers
    // are freed by hand.
    entries_.clear();
    for (auto& [k, s] : streamed_) Free(s.gl);
}

// With one normal per vertex, vertices are stored once and the indices keep their values.
// Otherwise each triangle gets three vertices of its own, so that its corners can carry the face
// normal: a quad of 4 vertices and 2 triangles becomes 6 vertices.
void GlMeshes::Flatten(const Mesh& mesh, const std::vector<Vector3>& vertices, std::vector<float>& data,
                       std::vector<unsigned>& indices, std::vector<GlMesh::Range>& ranges) {
    data.clear();
    indices.clear();
    ranges.clear();
    const size_t n = vertices.size();
    const bool smooth = mesh.normals.size() == n;
    const bool hasUv = mesh.uv.size() == n, hasColor = mesh.colors.size() == n;
    auto push = [&](size_t i, const Vector3& normal) {
        const Vector3& p = vertices[i];
        const Vector2 uv = hasUv ? mesh.uv[i] : Vector2();
        const Color c = hasColor ? mesh.colors[i] : Color::white();
        data.insert(data.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    };
    if (smooth)
        for (size_t i = 0; i < n; ++i) push(i, mesh.normals[i]);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int> tris = mesh.GetTriangles(s);
        GlMesh::Range r{static_cast<int>(indices.size()), 0};
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
            // Indices out of range drop their triangle rather than read past the arrays.
            if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(a) >= n || static_cast<size_t>(b) >= n ||
                static_cast<size_t>(c) >= n)
                continue;
            if (smooth) {
                indices.insert(indices.end(),
                               {static_cast<unsigned>(a), static_cast<unsigned>(b), static_cast<unsigned>(c)});
            } else {
                Vector3 f = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
                // A triangle without area has a zero cross product and so no direction to
                // normalise.
                f = f.sqrMagnitude() > 0 ? f.normalized() : Vector3::up();
                for (int v : {a, b, c}) {
                    // Taken before push, so it is the number the new vertex will get: 24 floats so
                    // far give index 2.
                    indices.push_back(static_cast<unsigned>(data.size() / kFloats));
                    push(static_cast<size_t>(v), f);
                }
            }
        }
        // A range is kept even when empty, so ranges[s] still matches submesh s. Submeshes of 2
        // and 1 triangles give first 0, count 6 and first 6, count 3.
        r.count = static_cast<int>(indices.size()) - r.first;
        ranges.push_back(r);
    }
}

void GlMeshes::Upload(GlMesh& g, const std::vector<float>& data, const std::vector<unsigned>& indices, bool stream) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        const GLsizei stride = kFloats * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4};
        size_t offset = 0;
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
            offset += static_cast<size_t>(sizes[i]) * sizeof(float);
        }
        // Per instance: the model matrix's four columns, the colour and the emission.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint i = 0; i < 6; ++i) {
            glEnableVertexAttribArray(4 + i);
            glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<void*>(static_cast<size_t>(i) * 4 * sizeof(float)));
            glVertexAttribDivisor(4 + i, 1);
        }
        // The index buffer binding is part of the vertex array, which is why the refill below
        // needs no bind for it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    }
    glBindVertexArray(g.vao);
    const GLenum usage = stream ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 usage);
    glBindVertexArray(0);
}

GlMeshes::Shared::~Shared() { Free(gl); }

const GlMesh* GlMeshes::Get(const MeshPtr& mesh) {
    if (!mesh) return nullptr;
    Entry& e = entries_[mesh.get()];
    if (e.mesh.lock() != mesh) {
        e = Entry{};
        e.mesh = mesh;
    }
    // Edits to a mesh are noticed through its version or vertex count, so a change in place has to
    // change the version.
    if (e.shared && e.version == mesh->version && e.vertexCount == mesh->vertices.size()) return &e.shared->gl;
    e.version = mesh->version;
    e.vertexCount = mesh->vertices.size();
    std::vector<float> data;
    std::vector<unsigned> indices;
    std::vector<GlMesh::Range> ranges;
    Flatten(*mesh, mesh->vertices, data, indices, ranges);
    const size_t hash = Hash(data, indices, ranges);
    for (auto [it, end] = byContent_.equal_range(hash); it != end; ++it) {
        std::shared_ptr<Shared> s = it->second.lock();
        // May find this entry's own copy, when the version moved but the content didn't; then
        // nothing is uploaded.
        if (s && s->data == data && s->indices == indices && Same(s->gl.subMeshes, ranges)) {
            e.shared = std::move(s);
            return &e.shared->gl;
        }
    }
    // No equal copy: this mesh's own is filled anew when nothing else shares it.
    if (e.shared && e.shared.use_count() == 1) {
        // The record under the old hash has to go first, or the refilled copy would stay filed
        // under content it no longer has.
        for (auto [it, end] = byContent_.equal_range(e.shared->hash); it != end; ++it)
            if (it->second.lock() == e.shared) {
                byContent_.erase(it);
                break;
            }
    } else {
        e.shared = std::make_shared<Shared>();
    }
    Shared& s = *e.shared;
    Upload(s.gl, data, indices, false);
    s.gl.subMeshes = std::move(ranges);
    // Kept on the CPU side for later comparisons in Get.
    s.data = std::move(data);
    s.indices = std::move(indices);
    s.hash = hash;
    byContent_.emplace(hash, e.shared);
    return &s.gl;
}

const GlMesh* GlMeshes::Stream(const void* key, const Mesh& mesh, const std::vector<Vector3>& vertices) {
    Streamed& s = streamed_[key];
    std::vector<float> data;
    std::vector<unsigned> indices;
    Flatten(mesh, vertices, data, indices, s.gl.subMeshes);
    Upload(s.gl, data, indices, true);
    // Carries the buffers through the next Sweep, which clears it: a key not streamed between two
    // sweeps is freed by the second.
    s.used = true;
    return &s.gl;
}

void GlMeshes::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Has to follow the loop above, as erasing entries is what lets their shared copies expire.
    std::erase_if(byContent_, [](const auto& kv) { return kv.second.expired(); });
    for (auto it = streamed_.begin(); it != streamed_.end();) {
        if (!it->second.used) {
            Free(it->second.gl);
            it = streamed_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
