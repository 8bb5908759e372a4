#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// A mesh in GL buffers: interleaved position, normal, UV and colour, one index range per
// sub-mesh. A mesh without normals is split into flat-shaded triangles.
struct GlMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    struct Range {
        int first = 0, count = 0;
    };
    std::vector<Range> subMeshes;
    int version = -1;
    size_t vertexCount = 0;
};

// GL copies of meshes, made on first use and again when the mesh's version or size
// changes; Sweep frees those whose mesh is gone. Stream() fills a per-key mesh anew each
// call (blend shapes applied on the CPU). The instance attribute (a model matrix at
// locations 4 to 7) is read from `instanceBuffer`, bound by the caller.
class GlMeshes {
public:
    explicit GlMeshes(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    const GlMesh* Get(const MeshPtr& mesh);
    const GlMesh* Stream(const void* key, const Mesh& mesh, const std::vector<Vector3>& vertices);
    void Sweep();

    // Interleaved vertex floats (position 3, normal 3, UV 2, colour 4) and indices of `mesh`
    // with `vertices` in place of its own; pure, so it can be tested without GL.
    static void Flatten(const Mesh& mesh, const std::vector<Vector3>& vertices, std::vector<float>& data,
                        std::vector<unsigned>& indices, std::vector<GlMesh::Range>& ranges);

private:
    void Upload(GlMesh& g, const Mesh& mesh, const std::vector<Vector3>& vertices, bool stream);
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        GlMesh gl;
    };
    std::map<const Mesh*, Entry> entries_;
    struct Streamed {
        GlMesh gl;
        bool used = false;
    };
    std::map<const void*, Streamed> streamed_;
    unsigned instanceBuffer_;
};

}  // namespace engine
