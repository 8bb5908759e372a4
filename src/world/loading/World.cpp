/*
 * Turns a world file into walkable land in stages. LoadWorldFile fills worldData,
 * CreateLandsInWorld passes its lands to the WorldAssistant and the resulting objects to
 * ChunkCulling, and NavigationRoutine, launched separately from Start, waits until the assistant
 * raises worldCreated on the WorldManager before it bakes. Loading must therefore come before
 * creating, and the manager's flags are what tie building to baking.
 */
#include "world/loading/World.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/loading/WorldAssistant.h"
#include "world/manager/WorldCompanion.h"
#include "world/manager/WorldManager.h"
#include "world/tiles/ChunkCulling.h"

namespace vandoria {

ENGINE_COPYABLE(World);

using engine::Debug;

void World::Awake() {
    if (_instance && _instance != this) {
        // Start tests this flag, so a duplicate that still gets that far does not launch a second
        // NavigationRoutine.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void World::OnDestroy() {
    // A duplicate going away must not clear the registration of the first world.
    if (_instance == this) _instance = nullptr;
}

void World::Start() {
    if (!duplicate_) StartCoroutine(NavigationRoutine());
}

void World::LoadWorldFile(const std::string& id) {
    Debug::LogWarning("<world> = LoadWorldFile " + id);
    nameWorld = id;
    if (WorldManager::instance) WorldManager::instance->world = this;
    auto text = engine::Resources::LoadText("World/" + id);
    if (!text || text->text.empty()) {
        Debug::LogError("<world> - NOT EXIST WORLD FILE " + id);
        return;
    }
    WorldObjects::WorldJSON read;
    std::string error;
    if (!WorldObjects::ParseWorld(text->text, read, &error)) {
        Debug::LogError("<world> - NOT EXIST WORLD FILE " + id);
        Debug::LogError("<world> - Unreadable world file " + id + ": " + error);
        return;
    }
    worldData = WorldObjects::WorldJSON(read.id, read.intelligence, read.rangeAge, std::move(read.lands));
}

void World::CreateLandsInWorld() {
    Debug::LogWarning("<world> = CreateLandsInWorld");
    WorldManager* wm = WorldManager::instance;
    WorldAssistant* assistant = wm ? wm->worldAssistant.get() : nullptr;
    if (wm) {
        wm->landsInWorld.clear();
        wm->worldCreated = false;
        wm->navMeshesCreated = false;
    }
    // CreateLandMapFromList adds one per finished land and compares the sum with the land count,
    // so a leftover 2 before building 4 lands would raise worldCreated after the second land.
    if (assistant) assistant->landsReady = 0;
    if (worldData.lands.empty()) {
        Debug::LogError("<world> - Not lands in world object, review load file.");
        return;
    }
    if (!assistant) {
        Debug::LogError("<world> - No land builder on the world manager.");
        return;
    }
    chunkCulling = GetComponent<ChunkCulling>();
    if (!chunkCulling) chunkCulling = gameObject()->AddComponent<ChunkCulling>();
    std::vector<engine::Ref<engine::GameObject>> lands;
    const int count = static_cast<int>(worldData.lands.size());
    for (const auto& land : worldData.lands)
        if (engine::GameObject* go = assistant->CreateLandMapFromList(land, count)) lands.emplace_back(go);
    chunkCulling->chunks = std::move(lands);
}

void World::BakeMeshes() {
    const bool nature = worldData.intelligence == "NAT";
    for (const auto& surface : surfaces) {
        if (!surface) continue;
        // With intelligence "LIN", say, a surface of area 3 is skipped and one of another area is
        // baked; with "NAT" both are.
        if (surface->defaultArea == AREA_NATURE_ONLY && !nature) continue;
        surface->BuildNavMesh();
    }
}

engine::Routine World::NavigationRoutine() {
    // A manager that does not exist yet counts as not ready, so the routine keeps waiting for it.
    co_await engine::Wait::Until([] { return WorldManager::instance && WorldManager::instance->worldCreated; });
    Debug::Log("<world> = BuildNavMesh()");
    BakeMeshes();
    co_await engine::Wait::Seconds(WAIT_AGENT);
    if (WorldManager::instance) WorldManager::instance->navMeshesCreated = true;
    if (WorldCompanion* companion = WorldCompanion::Current()) companion->AddNavMeshAgent();
    co_await engine::Wait::Seconds(WAIT_CULLING);
    if (chunkCulling) chunkCulling->StartChunkCulling();
}

}  // namespace vandoria
