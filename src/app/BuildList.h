#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// Every game family's scenes, table after table.
engine::SceneTable GameScenes();

// Registers every scene the game can load: the build list by index, then the builders of
// each subsystem's scenes. The one place that sees all subsystems.
void RegisterScenes();

}  // namespace vandoria
