#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The pet challenges: each challenge's scene, by its activity code.
const engine::SceneTable& PetGames();

}  // namespace vandoria
