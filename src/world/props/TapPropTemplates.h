#pragma once
// The tap props' parts of the "world_tile" builder and the "world_prop" builder of their
// small built-in templates (the flying coin "World/land_coin_object", a lagoon letter, a
// ground mark: {"prefab": "world_prop", "kind": "coin"|"letter"|"mark", "height"}).
// Tile template members read here:
//   "objectSound": {"name" (the prop's name, its clip's name), "shape", "at", "size",
//                   "color", "forceWorld" (a world's name), "pieces" (several shapes in
//                   place of one: [{"shape", "at", "size", "color", "euler"}]; "size" is
//                   then the tap box)};
//   "cannon" / "effectPlayer": {"at", "color", "clip" (an animation clip, effectPlayer only)};
//   "lagoonLetters": {"letter" (a template path), "cloneCount"};
//   "groundParticles": {"element" (a template path), "at"}.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.h"

namespace engine {
class GameObject;
}

namespace vandoria::TapPropTemplates {

inline constexpr const char* BUILDER = "world_prop";

// Registers the "world_prop" builder with the current player (once).
void Register();
// Adds the tap-prop parts `d` lists to a tile being built.
void AddParts(engine::GameObject* root, const nlohmann::json& d);
// A built-in template by resource path; null (logged) when missing or unreadable.
engine::ObjectTemplatePtr Load(const std::string& path);
// The flying coin from its built-in template, made inactive; null when missing.
engine::GameObject* MakeFlyingCoin(const std::string& path);

}  // namespace vandoria::TapPropTemplates
