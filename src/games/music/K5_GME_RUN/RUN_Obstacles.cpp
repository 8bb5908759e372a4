/*
 * Loads up to three obstacle templates from the running game's locator and hands out random copies
 * of them. Load must run before GetObstacle, which returns null while the list is empty.
 */
#include "games/music/K5_GME_RUN/RUN_Obstacles.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectCopy.h"

#include "games/music/K5_GME_RUN/K5_GME_RUN.h"

namespace vandoria {

ENGINE_COPYABLE(RUN_Obstacles);

void RUN_Obstacles::Load() {
    obstacles.clear();
    obstacleNames.clear();
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    if (!runner) return;
    for (const char* name : {CONE, BOX, FRAME})
        if (auto t = runner->vfs.Get<engine::ObjectTemplate>(name)) {
            obstacles.push_back(t);
            obstacleNames.push_back(name);
        }
}

engine::GameObject* RUN_Obstacles::GetObstacle() {
    if (obstacles.empty()) return nullptr;
    // Range leaves out its upper bound, as the index draw below relies on, so the roll is 0 to 99.
    // With obstaclePercent at 60, rolls 0 to 60 go on and 61 to 99 give null.
    if (engine::Random::Range(0, 100) > obstaclePercent) return nullptr;
    const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(obstacles.size())));
    engine::GameObject* go = obstacles[i] ? engine::ObjectTemplates::Instantiate(*obstacles[i]) : nullptr;
    if (!go) return nullptr;
    go->name = i < obstacleNames.size() ? obstacleNames[i] : obstacles[i]->name;
    for (auto* c : go->GetComponentsInChildren<engine::Collider>()) c->gameObject()->tag = TAG;
    return go;
}

}  // namespace vandoria
