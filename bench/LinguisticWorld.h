#pragma once
// The linguistic world's lands built as the World scene builds them, for the world benchmarks.
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"

#include "core/data/DataManager.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"

namespace benchsupport {

inline vandoria::World* BuildLinguisticLands() {
    vandoria::DataManager::ONBOARDING_COMPLETED_APP = 1;
    vandoria::EnsureWorldServices();
    engine::GameObject* worldObject = engine::GameObject::Create("World");
    auto* world = worldObject->AddComponent<vandoria::World>();
    auto* ground = worldObject->AddComponent<engine::NavMeshSurface>();
    ground->layerMask = ~(1 << vandoria::LAYER_WATER);
    world->surfaces = {ground};
    world->LoadWorldFile("PK_LIN_World");
    world->CreateLandsInWorld();
    return world;
}

}  // namespace benchsupport
