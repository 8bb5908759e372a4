#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The social-emotional games: each game's scene, by its activity code.
const engine::SceneTable& SocialGames();

}  // namespace vandoria
