/*
 * Builds the sun, the stars and the fireflies that the climate controller then drives. The object
 * names matter, since ClimateController::Init() finds the stars and fireflies by them. The world
 * manager should exist beforehand, or the skybox is left unset here.
 */
#include "world/climate/DayAndNightScene.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"

#include "world/climate/ClimateController.h"
#include "world/climate/ClimateControllerLight.h"
#include "world/climate/WorldFireflies.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

using engine::GameObject;

void BuildDayAndNight() {
    // From the upper left, a little from behind the viewer, like the window's default light.
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3(0.6f, -0.9f, 0.3f).normalized()));
    sun->AddComponent<engine::Light>()->type = engine::Light::Type::Directional;
    sun->AddComponent<ClimateControllerLight>();
    // The controller's own material is shared, not copied, so later looks written to it show in
    // the sky.
    if (WorldManager::instance && WorldManager::instance->climateController)
        engine::RenderSettings::skybox = WorldManager::instance->climateController->worldSkyboxMat;

    // Still, pale dots high over the lands.
    GameObject* stars = GameObject::Create("StarsOnSky");
    stars->transform()->SetPosition({0, 28, 0});
    auto* sky = stars->AddComponent<engine::ParticleSystem>();
    sky->main.startSpeed = 0.0f;
    sky->main.startLifetime = 1000.0f;
    sky->main.startSize = 0.35f;
    sky->main.startColor = engine::Color(1.0f, 0.97f, 0.85f, 1.0f);
    sky->main.maxParticles = 300;
    // No steady emission: one burst at time zero fills the limit of 300, and with no speed and a
    // lifetime of 1000 the dots stay put.
    sky->emission.rateOverTime = 0.0f;
    sky->emission.bursts = {{0.0f, 300}};
    sky->shape.angle = 0.0f;
    sky->shape.radius = 45.0f;

    // Small yellow-green lights drifting slowly over the grass.
    GameObject* flies = GameObject::Create("Fireflies");
    auto* swarm = flies->AddComponent<engine::ParticleSystem>();
    swarm->main.startSpeed = 0.3f;
    swarm->main.startLifetime = 4.0f;
    swarm->main.startSize = 0.12f;
    swarm->main.startColor = engine::Color(0.85f, 1.0f, 0.35f, 1.0f);
    swarm->main.maxParticles = 300;
    // At 60 a second and a lifetime of 4 seconds, about 240 are alive at once, under the limit of
    // 300.
    swarm->emission.rateOverTime = 60.0f;
    swarm->shape.angle = 80.0f;
    swarm->shape.radius = 18.0f;
    flies->AddComponent<WorldFireflies>()->pSystem = swarm;
}

}  // namespace vandoria
