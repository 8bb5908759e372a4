#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The language and letter games: each game's scene, by its activity code.
const engine::SceneTable& LettersGames();

}  // namespace vandoria
