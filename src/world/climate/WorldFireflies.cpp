/*
 * Tunes a firefly particle system once, at start. The routine waits for the world manager, because
 * the world's name is read through it, then raises the particle limit and rate for one world and
 * places the object by the active scene's name.
 */
#include "world/climate/WorldFireflies.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "world/loading/World.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(WorldFireflies);

void WorldFireflies::Start() {
    if (!pSystem) pSystem = GetComponent<engine::ParticleSystem>();
    StartCoroutine(StartRoutine());
}

engine::Routine WorldFireflies::StartRoutine() {
    // Points into the particle system, so it is valid only while that system lives.
    emissionModule = pSystem ? &pSystem->emission : nullptr;
    co_await engine::Wait::Until([] { return WorldManager::instance != nullptr; });
    const World* world = WorldManager::instance->world.get();
    if (pSystem && world && world->nameWorld == "PK_NAT_World") {
        pSystem->main.maxParticles = NAT_MAX_PARTICLES;
        emissionModule->rateOverTime = NAT_RATE;
    }
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    // In scenes other than these two the object goes to the origin, wherever it stood before.
    transform()->SetPosition(scene == "World" || scene == "WorldAR" ? engine::Vector3(0, WORLD_HEIGHT, 0)
                                                                    : engine::Vector3::zero());
}

}  // namespace vandoria
