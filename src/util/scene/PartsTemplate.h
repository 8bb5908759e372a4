#pragma once
// An object template made of built-in meshes, for authored content that has no model
// file: {"prefab": "Parts", "parts": [part...]}, each part
//   {"name", "mesh": "cube"|"sphere"|"capsule"|"cylinder"|"plane"|"quad" (none: an empty
//    object) or "own" with "vertices" [[x, y, z]...] and "triangles" [i...], "position", "rotation" (Euler degrees),
//    "scale", "color" [r, g, b, a], "material" (its name; the part's name by default), "shader", "queue", "emission",
//    "text" (a 3D text), "characterSize", "fontSize", "collider": "box"|"sphere",
//    "trigger", "tag", "layer" (0..31), "audio" (a sound player), "model" (a built-in glTF model's resource path,
//    drawn under the part), "parts" (children)}.
// Numbers are bounded, parts at most 128 and 6 deep; the template's own "collider" and
// "audio" go on the root.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class PartsTemplate {
public:
    static constexpr const char* BUILDER = "Parts";
    static constexpr int MAX_PARTS = 128;
    static constexpr int MAX_DEPTH = 6;
    static constexpr size_t MAX_VERTICES = 1024;  // of an "own" mesh

    // Registers the builder once per player.
    static void Register();
    // The object of a template's data, named `name`.
    static engine::GameObject* Build(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
