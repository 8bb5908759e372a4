#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

// A model read from a glTF 2.0 file (.gltf with embedded data, or .glb): its node tree with
// names and poses, meshes (one sub-mesh per primitive, morph targets as blend shapes) and
// materials (base colour and texture, emission, blending). Converted to the engine's
// left-handed axes (X mirrored, winding turned, V flipped).
class Model {
public:
    struct Node {
        std::string name;
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
        Vector3 scale = Vector3::one();
        int mesh = -1;
        std::vector<int> children;
    };
    struct Part {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;  // one per sub-mesh
    };
    std::string name;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Part> meshes;

    // The node tree as game objects under `parent` (one root object named after the model),
    // each node with a MeshFilter and MeshRenderer (or a SkinnedMeshRenderer when it has
    // blend shapes) sharing the model's meshes and materials.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    // Null, with the reason in `error`, for bytes that are not a readable glTF model. Files
    // it names outside itself are not read; sizes and node depth are bounded.
    static std::shared_ptr<Model> Load(std::span<const std::uint8_t> bytes, const std::string& name,
                                       std::string* error = nullptr);
    static std::shared_ptr<Model> LoadFile(const std::string& path, std::string* error = nullptr);
    static constexpr size_t kMaxBytes = 64u << 20;
    static constexpr int kMaxDepth = 64;
};

}  // namespace engine
