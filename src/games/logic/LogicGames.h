#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The logic and mathematics games: each game's scene, by its activity code.
const engine::SceneTable& LogicGames();

}  // namespace vandoria
