#pragma once
// The ride, effector and prop parts of the "world_tile" builder: for each part a template
// names ("jumper", "boat", "soundSquare"...), the tile component with the children it
// drives (seats, paths, oars, particles, clips). Template members read here:
//   "jumpTarget", "path", "climb", "start", "target", "colors": [[r, g, b, a] 0..1],
//   "enableCarve", "rayLength", "speed", "dir", "holders", "minSpeed", "maxSpeed".
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace vandoria::RideTemplates {

// Adds the parts `d` lists to a tile being built (its object still inactive).
void AddParts(engine::GameObject* root, const nlohmann::json& d);

}  // namespace vandoria::RideTemplates
