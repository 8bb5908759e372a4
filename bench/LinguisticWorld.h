#pragma once
// The linguistic world's lands built as the World scene builds them, for the world benchmarks.
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"

#include "core/data/DataManager.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"

namespace benchsupport {

// The world's file read, on one walkable surface, its lands not made yet (a benchmark may
// drop tiles from them first).
inline vandoria::World* LoadLinguisticWorld() {
    vandoria::EnsureWorldServices();
    engine::GameObject* worldObject = engine::GameObject::Create("World");
    auto* world = worldObject->AddComponent<vandoria::World>();
    world->surfaces = {worldObject->AddComponent<engine::NavMeshSurface>()};
    world->LoadWorldFile("PK_LIN_World");
    return world;
}

inline vandoria::World* BuildLinguisticLands() {
    vandoria::DataManager::ONBOARDING_COMPLETED_APP = 1;
    vandoria::World* world = LoadLinguisticWorld();
    world->surfaces.front()->layerMask = ~(1 << vandoria::LAYER_WATER);
    world->CreateLandsInWorld();
    return world;
}

}  // namespace benchsupport
