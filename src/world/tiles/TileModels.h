#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace vandoria {

// A tile's drawn model: the template's "model" (a built-in glTF path) put under the tile on
// its layer, left out of the walkable surfaces' baking. With "modelOnly" the model takes the
// place of the template's box, which is no longer drawn but whose collider and walkable shape
// stay. Each model file is read once per player and shared by every tile.
class TileModels {
public:
    // Dresses `root` from its template data; false when the template names no readable model.
    static bool Dress(engine::GameObject* root, const nlohmann::json& data);
};

}  // namespace vandoria
