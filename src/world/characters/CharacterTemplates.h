#pragma once
// The "world_character" builder: a character model from its template, so the worlds and the
// letter games can make a character by name. Members read here:
//   "character" (the behaviour's class name: "Lion", "Jaguar", "Organ", "Wheelchair"...),
//   "base" (a built-in model template to put under the root), "shapes" (simple pieces:
//   [{"name", "parent": path, "shape": box|sphere|cylinder|capsule, "at", "size", "color"}]),
//   "collider" ({"size", "center"}), "controller" (animator resource), "clips" (built-in
//   clip paths, in order), "sources" (audio sources to add, default 2),
//   "wheels" ([{"path", "radius"}], the wheelchair's). The props near the companion
//   ("LookAtObject", "FollowObject", "IntrapersonalPhantom", "NearSound" with "mindis" and its
//   first clip looping, "VisualCubeClones") are made the same way ("distanceFromObject").
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vandoria::CharacterTemplates {

inline constexpr const char* BUILDER = "world_character";
// The folder of the built-in character templates ("World/Characters/<name>").
inline constexpr const char* FOLDER = "World/Characters/";

// Registers the builder with the current player (once).
void Register();
// True when `name` is a character class this builder can add.
bool Knows(const std::string& name);
// The "character" part of the "world_tile" builder: the character template named by
// "characterTemplate" stands on the tile ("characterAt", "characterYaw").
void AddParts(engine::GameObject* root, const nlohmann::json& d);
// A character from its built-in template path; null (logged) when missing or unreadable.
engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent = nullptr);

}  // namespace vandoria::CharacterTemplates
