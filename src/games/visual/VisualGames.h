#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The visual-spatial and motion games: each game's scene, by its activity code.
const engine::SceneTable& VisualGames();

}  // namespace vandoria
