/*
 * Assembles the world scene in code and registers it under its scene number. BuildWorldScene sets
 * up the camera and HUD first, then the shared services, and after them the world object with its
 * walkable surfaces, the companion and the citizens. The services, HandlerResources and
 * WorldManager, are reached through static instances by the land-building code, which is why they
 * are made before the world object.
 */
#include "world/loading/WorldSceneBuilder.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"

#include "companion/camera/CharCamera.h"
#include "companion/camera/CharCameraBuilder.h"
#include "companion/citizens/AIWorldManager.h"
#include "companion/citizens/CitizenTemplates.h"
#include "companion/hints/HintSystemBuilder.h"
#include "companion/onboarding/CompanionWorldOnBoarding.h"
#include "companion/world/CompanionWorldBuilder.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/navigation/SceneNames.h"
#include "core/offline/LogsRunnerWorld.h"
#include "ui/hud/UIWorldView.h"
#include "ui/hud/UIWorldViewZoomIntro.h"
#include "ui/hud/WorldScene.h"
#include "world/climate/DayAndNightScene.h"
#include "world/loading/HandlerResources.h"
#include "world/loading/LoadWord.h"
#include "world/loading/TileTemplates.h"
#include "world/loading/World.h"
#include "world/loading/WorldAssistant.h"
#include "world/manager/CompanionWorldCoreLink.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

using engine::GameObject;

namespace {

constexpr const char* PORTAL_ICONS = "World/Images/Portal Icons/Sprites";

// The name matters as much as the color: WorldAssistant::ApplySavedMaterial finds a material by
// comparing it with the name in the land record.
engine::MaterialPtr NamedMaterial(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(c);
    return m;
}

}  // namespace

// Can be called repeatedly: the handler and the manager are each created only while their instance
// is null, so existing ones keep their state.
void EnsureWorldServices() {
    // Comes ahead of LoadTemplates, because the template entries name this builder as their
    // prefab.
    TileTemplates::Register();
    if (!HandlerResources::instance) {
        GameObject* go = GameObject::Create("HandlerResources");
        auto* res = go->AddComponent<HandlerResources>();
        res->readyTilesOptions = true;
        res->LoadPortalIcons(PORTAL_ICONS);
        // The hint system's pictures: portals by code and the book, effectors, attractions.
        HandlerResources::LoadTextures(PORTAL_ICONS, res->texturePortals);
        HandlerResources::LoadTextures("Companion/Hints/Portals", res->texturePortals);
        HandlerResources::LoadTextures("Companion/Hints/Effectors", res->textureEffectors);
        HandlerResources::LoadTextures("Companion/Hints/Images", res->textureHints);
        res->LoadTemplates(TileTemplates::PATH_TEMPLATES);
        auto* src = go->AddComponent<engine::AudioSource>();
        // The source has no clip of its own yet, so it stays silent until something plays through
        // it.
        src->playOnAwake = false;
        res->audio1 = src;
        res->effectJumper = engine::LoadAudioClip("World/Sounds/effect_jumper");
        res->effectTransporter = engine::LoadAudioClip("World/Sounds/effect_transporter");
        res->effectCustomizer = engine::LoadAudioClip("World/Sounds/effect_customizer");
        res->effectPortal = engine::LoadAudioClip("World/Sounds/effect_portal");
        res->effectCoin = engine::LoadAudioClip("Activity/Finish/Sounds/chest_coins");
    }
    if (!WorldManager::instance) {
        GameObject* go = GameObject::Create("WorldManager");
        auto* assistant = go->AddComponent<WorldAssistant>();
        // Saved-material records refer to these names, so renaming one here cuts off the world
        // files that use it.
        assistant->materials = {NamedMaterial("mat_red", engine::Color(0.9f, 0.3f, 0.3f)),
                                NamedMaterial("mat_blue", engine::Color(0.3f, 0.4f, 0.9f)),
                                NamedMaterial("mat_gold", engine::Color(0.95f, 0.8f, 0.2f))};
        // The order is fixed: AddTreeSound takes index 0 as the day clip and index 1 as the night
        // clip.
        assistant->audioClipsTree = {engine::LoadAudioClip("World/Sounds/forest_day"),
                                     engine::LoadAudioClip("World/Sounds/forest_night")};
        auto* wm = go->AddComponent<WorldManager>();
        // World::CreateLandsInWorld gets its land builder through this link and logs an error
        // instead of building when it is empty.
        wm->worldAssistant = assistant;
    }
}

void BuildWorldScene(engine::Scene scene) {
    // The follow camera first: it is the scene's main camera for everything built after it.
    CharCamera* camera = BuildWorldCamera();
    BuildWorldSceneHud(scene);
    EnsureWorldServices();
    BuildDayAndNight();
    GameObject* runners = GameObject::Create("WorldRunners");
    runners->AddComponent<LogsRunnerWorld>();
    runners->AddComponent<UIWorldViewZoomIntro>()->zoomControl = camera;

    GameObject* worldObject = GameObject::Create("World");
    auto* world = worldObject->AddComponent<World>();
    auto* ground = worldObject->AddComponent<engine::NavMeshSurface>();
    // The two surfaces split the layers between them. If the water layer were number 4, 1 << 4
    // would be 16: the water surface collects just that bit and the ground surface every other
    // one, so no layer is baked into both.
    ground->layerMask = ~(1 << LAYER_WATER);
    auto* water = worldObject->AddComponent<engine::NavMeshSurface>();
    // World::BakeMeshes compares this area with AREA_NATURE_ONLY to decide whether the surface is
    // baked in the current world.
    water->defaultArea = AREA_WATER;
    water->layerMask = 1 << LAYER_WATER;
    // Must be filled before the world reports itself created, since BakeMeshes goes through this
    // list once, in this order.
    world->surfaces = {ground, water};
    worldObject->AddComponent<LoadWord>()->world = world;

    CompanionWorldCore* companion = BuildWorldCompanion();
    companion->gameObject()->name = COMPANION_NAME;
    companion->gameObject()->AddComponent<CompanionWorldCoreLink>();
    BuildHintSystem(companion->gameObject());
    companion->gameObject()->AddComponent<CompanionWorldOnBoarding>();
    // The citizens, spawned once the world is built and baked.
    CitizenTemplates::Register();
    auto* citizens = GameObject::Create("AIWorldManager")->AddComponent<AIWorldManager>();
    CitizenTemplates::Load(*citizens);
    // Closing the incoming-activity window gives the companion its walk back.
    UIWorldView::enableCompanionAgent = [] {
        // The companion is looked up at the time of the call, not captured, so the hook also copes
        // with a companion that is gone or was replaced.
        if (WorldCompanion* c = WorldCompanion::Current()) c->EnableAgent();
    };
}

void RegisterWorld() {
    // Number and name come from the same enum value, so the two cannot drift apart; the scene
    // itself is built when the registry calls BuildWorldScene.
    engine::SceneRegistry::Register(static_cast<int>(SCENE::World), SceneName(SCENE::World), BuildWorldScene);
}

}  // namespace vandoria
