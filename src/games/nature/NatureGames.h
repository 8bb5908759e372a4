#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The nature games: each game's scene, by its activity code.
const engine::SceneTable& NatureGames();

}  // namespace vandoria
