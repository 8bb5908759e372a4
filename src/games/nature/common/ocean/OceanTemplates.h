#pragma once
// The ocean's object templates: "Parts" templates (util/scene/PartsTemplate.h) under the
// builder "OceanParts", with the ocean's own members:
//   "tag" (the root's), "tags" {"child/path": tag}, "body" {"kinematic", "gravity", "mass"},
//   "waste" {"type": "GLASS"|"PLASTIC"|"METAL", "onAnimal", "scaleOnBasket" [x, y, z],
//            "highlight" (a child's path), "enabled"},
//   "spawner" {"basePosition", "minPositionRange", "maxPositionRange", "parent" (a child's path)},
// and, for every template and the animals' "Parts" ones (applied by the spawner),
//   "joints" [{"path": "a/b/c", "position", "rotation", "scale"}] (named empties, made as
//            needed along the path, the pose on the last),
//   "animator" (a built-in controller's path) with "animatorOn" (a child's path, else the root).
// Paths are bounded: at most 64 joints of 32 names.
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class OceanTemplates {
public:
    static constexpr const char* BUILDER = "OceanParts";
    static constexpr int MAX_JOINTS = 64;
    static constexpr int MAX_PATH = 32;

    // Registers "Parts" and "OceanParts" once per player.
    static void Register();
    // Joints and the animator of a template's data on a made object.
    static void ApplyRig(engine::GameObject* go, const nlohmann::json& data);
};

}  // namespace vandoria
