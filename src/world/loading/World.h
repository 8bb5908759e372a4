#pragma once
// The scene's world: reads the world file, has every land built, bakes the walkable
// surfaces and starts land culling. One per scene.
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "world/file/WorldObjects.h"

namespace vandoria {

class ChunkCulling;

class World : public engine::Behaviour {
public:
    struct State {
        World* _instance = nullptr;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline World*& _instance = state()._instance;

    WorldObjects::WorldJSON worldData;
    std::vector<engine::Ref<engine::NavMeshSurface>> surfaces;
    engine::Ref<ChunkCulling> chunkCulling;
    std::string nameWorld;

    static constexpr float WAIT_AGENT = 1.0f;
    static constexpr float WAIT_CULLING = 1.0f;
    static constexpr int AREA_NATURE_ONLY = 3;

    // A second world in the scene destroys its own object.
    void Awake() override;
    // Starts the navigation routine.
    void Start() override;
    void OnDestroy() override;

    // Reads "World/" + id into worldData; a missing, empty or unreadable file is logged and
    // leaves worldData as it was.
    void LoadWorldFile(const std::string& id);
    // Builds every land of worldData in file order and hands them to culling.
    void CreateLandsInWorld();
    // Bakes the surfaces; area-3 surfaces only in the nature world.
    void BakeMeshes();
    // Waits for the world, bakes, raises navMeshesCreated and gives the companion its agent
    // one second later, starts culling one second after that.
    engine::Routine NavigationRoutine();

private:
    bool duplicate_ = false;
};

}  // namespace vandoria
