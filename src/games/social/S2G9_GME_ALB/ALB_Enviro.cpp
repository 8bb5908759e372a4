/*
 * Fills two pools with template copies, scatters them along z under two container transforms, and
 * scrolls those containers while the game plays. CreateIslands and CreateIClouds must run before
 * CreateWorld, which lays out only what the pools already hold. CreateWorld also records each
 * layer's length, which Update needs to decide when a layer has passed; Update moves the
 * containers and leaves the pieces where they are within them.
 */
#include "games/social/S2G9_GME_ALB/ALB_Enviro.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "games/social/S2G9_GME_ALB/S2G9_GME_ALB.h"

namespace vandoria {

ENGINE_COPYABLE(ALB_Enviro);

using engine::Vector3;

void ALB_Enviro::Pool(const engine::ObjectTemplate& t, std::vector<engine::Ref<engine::Transform>>& into) {
    for (int i = 0; i < maxPool; ++i) {
        engine::GameObject* go = engine::ObjectTemplates::Instantiate(t);
        // A failed copy ends the filling early, so a pool can be short or empty; the layout loops
        // check for an empty one before drawing an index.
        if (!go) return;
        go->name = t.name;
        go->transform()->SetPosition(Vector3::zero());
        go->transform()->SetRotation(engine::Quaternion::identity());
        // The shader looked up again by its name, as a bundle's copy needs.
        for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true))
            for (auto& m : r->sharedMaterials)
                if (m) m->shaderName = std::string(m->shaderName);
        into.emplace_back(go->transform());
    }
}

void ALB_Enviro::CreateIslands(const engine::ObjectTemplate& t) { Pool(t, enviroIslands); }
void ALB_Enviro::CreateIClouds(const engine::ObjectTemplate& t) { Pool(t, enviroClouds); }

void ALB_Enviro::CreateWorld() {
    containerIslands = engine::GameObject::Create("Islands")->transform();
    containerClouds = engine::GameObject::Create("Clouds")->transform();
    containerClouds->SetPosition(Vector3(0, 10, 0));
    auto lay = [](std::vector<engine::Ref<engine::Transform>>& list, engine::Transform* layer) {
        for (auto& t : list) {
            if (!t) continue;
            // Everything is switched off first because the layout loops read the active flag as
            // "already placed".
            t->gameObject()->SetActive(false);
            t->SetParent(layer, true);
            t->localRotation =
                engine::Quaternion::Euler(90.0f, static_cast<float>(engine::Random::Range(-90, 90)), 0.0f);
        }
    };
    lay(enviroIslands, containerIslands.get());
    lay(enviroClouds, containerClouds.get());
    float d = 0.0f;
    // A draw that hits a placed piece is skipped but still uses up a turn, so not every piece gets
    // laid out: 50 draws from 50 pieces place about 32 on average.
    for (int i = 0; i < maxPool && !enviroIslands.empty(); ++i) {
        engine::Transform* t = enviroIslands[engine::Random::Range(0, static_cast<int>(enviroIslands.size()))].get();
        if (!t || t->gameObject()->activeSelf()) continue;
        t->localPosition = Vector3(static_cast<float>(engine::Random::Range(-15, 15)), 0.0f, d);
        t->gameObject()->SetActive(true);
        d += 15.0f + engine::Random::Range(0, 10);
    }
    // This is one gap past the last island placed, so the layer's length includes some empty sea
    // at its end.
    last_island_pos = d;
    d = 0.0f;
    for (int i = 0; i < maxPool && !enviroClouds.empty(); ++i) {
        engine::Transform* t = enviroClouds[engine::Random::Range(0, static_cast<int>(enviroClouds.size()))].get();
        if (!t || t->gameObject()->activeSelf()) continue;
        // The local height is 0 because the container itself sits at 10.
        t->localPosition = Vector3(static_cast<float>(engine::Random::Range(-10, 10)), 0.0f, d);
        const float sx = 15.0f + engine::Random::Range(0, 10), sy = 15.0f + engine::Random::Range(0, 10);
        t->localScale = Vector3(sx, sy, 0.0f);
        t->gameObject()->SetActive(true);
        d += 10.0f + engine::Random::Range(0, 10);
    }
    last_cloud_pos = d;
}

void ALB_Enviro::Update() {
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (!game || game->gameStatus != S2G9_GME_ALB::GAME_STATUS::PLAYING) return;
    paralaxSpeed = game->globalSpeed;
    const float dz = engine::Time::deltaTime() * paralaxSpeed;
    if (containerIslands) {
        containerIslands->SetPosition(containerIslands->position() - Vector3(0, 0, dz));
        // With a length of 600 and an offset of 10, the layer jumps once its z is below -610 and
        // starts again at 30, with its first island ahead.
        if (containerIslands->position().z < -last_island_pos - offset)
            containerIslands->SetPosition(Vector3(0, 0, offset * 3));
    }
    if (containerClouds) {
        containerClouds->SetPosition(containerClouds->position() - Vector3(0, 0, 2 * dz));
        if (containerClouds->position().z < -last_cloud_pos - offset)
            containerClouds->SetPosition(Vector3(0, 10, offset * 3));
    }
}

}  // namespace vandoria
