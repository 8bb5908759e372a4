#pragma once
// The World scene: the follow camera (BuildWorldCamera), the HUD, the zoom intro on that
// camera, the offline-logs runner, the kept world services (world manager with its land builder,
// resource holder) when not there yet, the scene's world with its walkable surfaces and
// loader, and the companion "CompanionForWorld". The lands come from the world file that
// DataManager.worldToLoad (or the loader's debugLoadWorld) names.
#include "engine/scene/Scene.h"

namespace vandoria {

inline constexpr const char* COMPANION_NAME = "CompanionForWorld";
// Layers of the world's tiles.
inline constexpr int LAYER_WATER = 4;
// Area of the surfaces baked only in the nature world.
inline constexpr int AREA_WATER = 3;

void BuildWorldScene(engine::Scene scene);
// Registers BuildWorldScene as the build list's World scene.
void RegisterWorld();

// The kept services, made when missing; tests build worlds on them.
void EnsureWorldServices();

}  // namespace vandoria
