/*
 * Keeps the running world's state across scene changes and brings it up to date on arrival. Update
 * polls the active scene: outside the world scene it clears the built flags and stops the waiting
 * late start; inside, it waits until worldCreated and needRefreshWorld are both true. RefreshWorld
 * then collects portals and teleporters and starts ProcessLater for coins, eggs and hints. Other
 * systems read this state through three adapter members, published as static link pointers in
 * Awake and withdrawn in OnDestroy.
 */
#include "world/manager/WorldManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "companion/hints/HintSystemManager.h"
#include "companion/onboarding/CompanionWorldOnBoarding.h"
#include "core/children/ChildrenManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "world/climate/ClimateController.h"
#include "world/effectors/TileTeleporter.h"
#include "world/loading/HandlerResources.h"
#include "world/loading/LoadWord.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldLinks.h"
#include "world/portals/TileBookStory.h"
#include "world/portals/TilePortal.h"

namespace vandoria {

ENGINE_COPYABLE(WorldManager);

using engine::Debug;

// The scene is compared by name, and without a ViewManager the answer is false.
bool WorldManager::InWorldScene() {
    return ViewManager::instance &&
           engine::SceneManager::GetActiveScene().name() == ViewManager::instance->GetWorldScene();
}

// Id 0 means no child; the empty text makes ReviewWorldSystemData keep the record it already has.
std::string WorldManager::CurrentChildId() {
    const int id = ChildrenManager::GetCurrentIDChild();
    return id != 0 ? std::to_string(id) : std::string();
}

void WorldManager::Awake() {
    Debug::Log("<worldmanager> - AWAKE");
    needRefreshWorld = true;
    // A manager that fails to claim the instance must stop here, or it would redirect the links
    // below to its own members.
    if (!ClaimInstance()) return;
    // The links point into this object, so they are valid only while it lives, and `manager` must
    // be set before anyone calls through them.
    companionSide_.manager = this;
    CompanionWorldLinks::world = &companionSide_;
    hintSide_.manager = this;
    HintWorldLinks::world = &hintSide_;
    onboardingSide_.manager = this;
    OnboardingLinks::world = &onboardingSide_;
    climateController = GetComponent<ClimateController>();
    if (!climateController) climateController = gameObject()->AddComponent<ClimateController>();
}

void WorldManager::Start() {
    if (instance != this || started_) return;
    started_ = true;
    ReviewWorldSystemData();
}

void WorldManager::OnDestroy() {
    // Each pointer is cleared only if it still points at this object's own member, so destroying a
    // manager that never published its links leaves the live one's in place.
    if (CompanionWorldLinks::world == &companionSide_) CompanionWorldLinks::world = nullptr;
    if (HintWorldLinks::world == &hintSide_) HintWorldLinks::world = nullptr;
    if (OnboardingLinks::world == &onboardingSide_) OnboardingLinks::world = nullptr;
    ReleaseInstance();
}

bool WorldManager::CompanionSide::debugWorldForced() const {
    const LoadWord* loader = engine::FindObjectOfType<LoadWord>();
    return loader && loader->debugLoadWorld != WorldConstants::WORLD::None;
}

std::string WorldManager::CompanionSide::worldId() const {
    return manager->world ? manager->world->nameWorld : std::string();
}

TimeOfTheDay WorldManager::CompanionSide::timeOfTheDay() const {
    return manager->climateController ? manager->climateController->timeOfTheDay : TimeOfTheDay::NONE;
}

void WorldManager::CompanionSide::RefreshClimate() {
    if (manager->climateController) manager->climateController->Refresh();
}

void WorldManager::ReviewWorldSystemData() {
    const std::string child = CurrentChildId();
    // The same child is not loaded twice: a reload would overwrite changes made in memory since,
    // such as a world added by GetCurrentWorldData.
    if (child.empty() || child == loadedChildId_) return;
    loadedChildId_ = child;
    currentWorldSystemData = ChildProgressFiles::LoadWorldSystemData(child);
}

void WorldManager::Update() {
    if (instance != this) return;
    ReviewArabicPortals();
    if (!ViewManager::instance) return;
    if (!InWorldScene()) {
        // Left the world: what comes next waits for the next build and bake.
        worldCreated = false;
        navMeshesCreated = false;
        // A visit's late start (coins, hints) belongs to it: a quick return must not run it
        // a second time beside the new visit's own.
        if (processLater_) StopCoroutine(processLater_);
        processLater_ = {};
        return;
    }
    // A refresh requested while the world is still being built stays pending in needRefreshWorld
    // until worldCreated turns true.
    if (worldCreated && needRefreshWorld) RefreshWorld();
}

void WorldManager::RefreshWorld() {
    // Cleared first, so a request raised during the refresh is kept and served by a later Update.
    needRefreshWorld = false;
    enableVoices = true;
    Debug::Log("<worldmanager> - REFRESH WORLD");
    ReviewWorldSystemData();
    FindActivityPortals();
    FindStoryPortals();
    EnablePortals();
    FindCircleTeleporters();
    if (climateController) climateController->Refresh();
    // Follows the searches above, so the portal lists already hold this visit's portals when the
    // destination is looked for.
    if (needTravelToNewWorld) ArrivedInPortalNewWorld();
    // Only one late start may wait at a time; a second refresh in the same visit starts the delays
    // again from zero.
    if (processLater_) StopCoroutine(processLater_);
    processLater_ = StartCoroutine(ProcessLater());
}

// The scene is checked again after each wait, because the child can leave meanwhile and the next
// step would run outside the world.
engine::Routine WorldManager::ProcessLater() {
    if (!InWorldScene()) co_return;
    co_await engine::Wait::Seconds(TIME_COINS);
    if (!InWorldScene()) co_return;
    ReviewCoinsInWorld();
    const SeasonLink* season = FindWorldLink<SeasonLink>();
    if (season && season->InSeason() && season->IsEaster()) {
        co_await engine::Wait::Seconds(TIME_EGGS_AFTER_COINS);
        if (!InWorldScene()) co_return;
        // Looked up anew, since the object found before the wait may have been destroyed during
        // it.
        if (auto* s = FindWorldLink<SeasonLink>()) s->ReviewEggsInWorld();
    }
    co_await engine::Wait::Seconds(TIME_HINTS_AFTER);
    if (!InWorldScene()) co_return;
    if (HintSystemManager::instance) HintSystemManager::instance->Init();
    if (auto* hints = FindWorldLink<WorldHintsLink>()) hints->Init();
}

void WorldManager::SaveOnLeave() {
    // Outside the world scene the lands may be gone, and saving then would replace the stored
    // round with an empty one.
    if (InWorldScene()) PersistCurrentCoinsInWorld();
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
}

void WorldManager::OnApplicationFocus(bool focused) {
    if (!focused && instance == this) SaveOnLeave();
}

void WorldManager::OnApplicationPause(bool paused) {
    if (paused && instance == this) SaveOnLeave();
}


void WorldManager::FindCircleTeleporters() {
    // Those of an earlier visit were destroyed with their scene.
    std::erase_if(tileTeleporterList, [](const engine::Ref<TileTeleporter>& t) { return !t; });
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("TileTeleporter"))
        if (auto* t = go->GetComponent<TileTeleporter>()) {
            // The list is extended, not rebuilt, so a second refresh in one visit meets the same
            // teleporters again; this check keeps them from being listed twice.
            const bool known = std::any_of(tileTeleporterList.begin(), tileTeleporterList.end(),
                                           [t](const engine::Ref<TileTeleporter>& r) { return r.get() == t; });
            if (!known) tileTeleporterList.emplace_back(t);
        }
}

// The first active match in list order wins. An inactive teleporter with the same ID is passed
// over, and the result is null when no other fits.
TileTeleporter* WorldManager::GetTeleporter(int teleportID) {
    Debug::Log(">> tileTeleporterList " + std::to_string(tileTeleporterList.size()));
    for (const auto& ref : tileTeleporterList) {
        TileTeleporter* to = ref.get();
        if (!to) continue;
        Debug::Log("to.ID: " + std::to_string(to->ID) + "==" + std::to_string(teleportID) +
                   " to.active: " + (to->active ? "True" : "False"));
        if (to->active && to->ID == teleportID) return to;
    }
    Debug::Log("TELEPORTER NOT FOUN");
    return nullptr;
}

WorldData* WorldManager::GetWorldData() {
    for (auto& w : currentWorldSystemData.worlds)
        if (w.key == "LIN" && w.level == "PK") return &w;
    return nullptr;
}

// The reference points into currentWorldSystemData.worlds, so adding a world or loading another
// child's record invalidates it. Use it at once rather than keeping it.
WorldData& WorldManager::GetCurrentWorldData() {
    Debug::Log(">> GetCurrentWorldData");
    ReviewWorldSystemData();
    if (WorldData* w = GetWorldData()) return *w;
    // This pair must match the one GetWorldData searches for; otherwise each call would append
    // another world.
    PrepareInitialWorldData("PK", "LIN");
    return currentWorldSystemData.worlds.back();
}

void WorldManager::PrepareInitialWorldData(const std::string& keylevel, const std::string& keyIntelligence) {
    WorldData data(keylevel, keyIntelligence);
    // Makes nine lands, "L0" to "L8", with the flag true for "L0" alone.
    for (int i = 0; i < 9; ++i) data.lands.emplace_back("L" + std::to_string(i), i == 0);
    currentWorldSystemData.worlds.push_back(std::move(data));
}

engine::GameObject* WorldManager::GetCompanion() {
    // The held companion is reused while it is active; once destroyed or inactive it is searched
    // by name again, and the result may be null.
    if (!companion || !companion->activeInHierarchy()) companion = engine::GameObject::Find(COMPANION_NAME);
    return companion.get();
}

void WorldManager::FindActivityPortals() {
    portals.clear();
    for (TilePortal* p : engine::FindObjectsOfType<TilePortal>()) portals.emplace_back(p);
    Debug::Log("<worldmanager> = FindActivityPortals() - Found: " + std::to_string(portals.size()));
}

void WorldManager::FindStoryPortals() {
    storyPortals.clear();
    for (TileBookStory* p : engine::FindObjectsOfType<TileBookStory>()) storyPortals.emplace_back(p);
    Debug::Log("<worldmanager> = FindStoryPortals() - Found: " + std::to_string(storyPortals.size()));
}

// Needs FindActivityPortals to have run on this visit. The slug must equal siteToGo exactly, and
// portals destroyed since or without tilePortals are skipped.
engine::GameObject* WorldManager::GetGameObjectActivityPortal(const std::string& slug) {
    Debug::Log("<passport> = GetGameObjectActivityPortal() - " + slug);
    for (const auto& ref : portals) {
        TilePortal* p = ref.get();
        if (!p || !p->tilePortals) continue;
        Debug::Log(" - " + p->tilePortals->siteToGo + " == " + slug);
        if (p->tilePortals->siteToGo == slug) {
            Debug::Log("<passport> - Found activity portal in world.");
            return p->gameObject();
        }
    }
    return nullptr;
}

// Searches the story list alone, so an activity portal with the same slug is not found here.
engine::GameObject* WorldManager::GetGameObjectStoryPortal(const std::string& slug) {
    Debug::Log("<passport> = GetGameObjectStoryPortal() - " + slug);
    for (const auto& ref : storyPortals) {
        TileBookStory* p = ref.get();
        if (!p || !p->tilePortals) continue;
        Debug::Log(" - " + p->tilePortals->siteToGo + " == " + slug);
        if (p->tilePortals->siteToGo == slug) {
            Debug::Log("<passport> - Found story portal in world.");
            return p->gameObject();
        }
    }
    return nullptr;
}

}  // namespace vandoria

namespace vandoria {

// Keeps one entry per listed portal; one destroyed since the search comes through as null, so
// callers must check each.
std::vector<engine::Ref<engine::Component>> WorldManager::HintSide::portals() const {
    std::vector<engine::Ref<engine::Component>> list;
    list.reserve(manager->portals.size());
    for (const auto& p : manager->portals) list.emplace_back(p.get());
    return list;
}

void WorldManager::HintSide::PlayCoinSound() {
    if (HandlerResources::instance) HandlerResources::instance->PlayEffect(HandlerResources::EFFECT::Coin);
}

std::vector<engine::TexturePtr> WorldManager::HintSide::textureHints() const {
    return HandlerResources::instance ? HandlerResources::instance->textureHints : std::vector<engine::TexturePtr>{};
}

std::vector<engine::TexturePtr> WorldManager::HintSide::texturePortals() const {
    return HandlerResources::instance ? HandlerResources::instance->texturePortals : std::vector<engine::TexturePtr>{};
}

std::vector<engine::TexturePtr> WorldManager::HintSide::textureEffectors() const {
    return HandlerResources::instance ? HandlerResources::instance->textureEffectors
                                      : std::vector<engine::TexturePtr>{};
}

// Reads the loaded world's own data, not the requested slugIntelligenceWorld, and is empty until a
// World exists.
std::string WorldManager::OnboardingSide::worldDataIntelligence() const {
    return World::_instance ? World::_instance->worldData.intelligence : std::string();
}

void WorldManager::OnboardingSide::SetCompanionWorldOnBoarding(CompanionWorldOnBoarding* tutorial) {
    manager->companionWorldOnBoarding = engine::Ref<engine::Component>(tutorial);
}

}  // namespace vandoria
