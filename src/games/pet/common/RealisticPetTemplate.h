#pragma once
// The templates of the lifelike pets and of their effects:
//   {"prefab": "RealisticPet", "model" (a built-in glTF model), "petType": "cat"|"dog",
//    "controller" (an animator controller), "sounds" [clip paths], "collider" {"size",
//    "center"}, "points" {"Ears"|"Eyes"|"Mouth"|"Paws"|"Fur": [x, y, z]}}
//   {"prefab": "RealisticEffect", "color", "count", "speed", "size", "gravity", "lifetime"}
// Paths are resource paths (no "..", not absolute); numbers are bounded, at most 16 sounds.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria {

class RealisticPetTemplate {
public:
    static constexpr const char* PET = "RealisticPet";
    static constexpr const char* EFFECT = "RealisticEffect";
    static constexpr size_t MAX_SOUNDS = 16;

    // Registers both builders once per player.
    static void Register();
    static engine::GameObject* BuildPet(const std::string& name, const nlohmann::json& data);
    static engine::GameObject* BuildEffect(const std::string& name, const nlohmann::json& data);
};

}  // namespace vandoria
