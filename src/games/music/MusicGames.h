#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The music games: each game's scene, by its activity code.
const engine::SceneTable& MusicGames();

}  // namespace vandoria
