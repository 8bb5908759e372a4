/*
 * Start picks one of two routes to the next scene and runs it as coroutines. LoadSceneAsync holds
 * the loaded scene back until the bar reads full; SyncAndLoadScene waits for the bundle manager
 * and then hands over to LoadScene. Both routes go through LoadOrGoBack when the build lacks the
 * target, and both call SaveAccountWhenLeavingWorld before the scene changes. sloC marks the span
 * in which CancelDownload may act.
 */
#include "core/navigation/Loader.h"

#include "engine/math/Math.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/PendingActivity.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(Loader);

namespace Wait = engine::Wait;

void Loader::Start() {
    DataManager::SetModeViewPet("VR");
    if (barProgress) barProgress->loadSceneOnComplete = false;
    if (message) message->gameObject()->SetActive(false);
    if (exitButton) exitButton->SetActive(false);
    sloC = {};

    auto* vm = ViewManager::instance;
    if (!vm) {
        // Nothing says where to go: back to the menu rather than wait here.
        engine::Debug::LogError("<loader> - No view service: nothing to load");
        // Without the view service WayBack takes "World" as the world scene, the very name passed
        // as failed, so this yields the houses menu, else the main scene.
        const std::string back = WayBack(SceneName(SCENE::World));
        if (!back.empty()) engine::SceneManager::LoadScene(back);
        return;
    }
    if (vm->needSynch) {
        sloC = StartCoroutine(SyncAndLoadScene(PendingActivity::activityToPlay));
    } else if (engine::PlayerPrefs::GetInt(DataManager::INDEX_WORLD_OPEN) == MUSICAL_HOUSE_INDEX) {
        sloC = StartCoroutine(SyncAndLoadScene(vm->newScene));
    } else {
        // This routine is not kept in sloC, so CancelDownload returns at once while it runs.
        StartCoroutine(LoadSceneAsync(vm->newScene));
    }
}

// The value runs from 0 to 100 while the gradient is read from 0 to 1: 47.6 gives "48%" and the
// colour at 0.476.
void Loader::ShowPercentage(float value) {
    if (barProgress) barProgress->SetProgress(value);
    if (percentageText) {
        percentageText->text = std::to_string(engine::Mathf::RoundToInt(value)) + "%";
        percentageText->color = percentageGradient.Evaluate(value / 100.0f);
    }
}

// Returns the first registered candidate other than the failed one, so a failing world leads to
// the menu and not back to itself. An empty result means no candidate is left, which callers must
// test before loading.
std::string Loader::WayBack(const std::string& failed) {
    const std::string world = ViewManager::instance ? ViewManager::instance->GetWorldScene() : SceneName(SCENE::World);
    for (const std::string& scene : {world, SceneName(SCENE::MenuHouses), SceneName(SCENE::MainApp)})
        if (scene != failed && engine::SceneRegistry::Has(scene)) return scene;
    return {};
}

void Loader::LoadOrGoBack(const std::string& scene) {
    if (engine::SceneRegistry::Has(scene)) {
        engine::SceneManager::LoadScene(scene);
        return;
    }
    const std::string back = WayBack(scene);
    engine::Debug::LogError("<loader> - Scene not in the build: " + scene + "; back to " + back);
    if (!back.empty()) engine::SceneManager::LoadScene(back);
}

void Loader::SaveAccountWhenLeavingWorld() {
    auto* vm = ViewManager::instance;
    if (!vm) return;
    vm->HideUIMain();
    // The main UI is hidden whichever scene was left; the account is saved only when that scene
    // was the world.
    if (vm->lastScene != vm->GetWorldScene() || !DataManager::instance) return;
    // A failed save is tried again in later frames, once a second, until it holds.
    if (!DataManager::instance->SaveZukaUserData())
        engine::Debug::LogErrorAlways("<loader> - Account not saved when leaving the world");
}

engine::Routine Loader::LoadSceneAsync(std::string levelName) {
    SaveAccountWhenLeavingWorld();
    if (barProgress) barProgress->SetProgress(0.0f);
    co_await Wait::Seconds(0.5f);

    auto load = engine::SceneManager::LoadSceneAsync(levelName);
    if (!load) {
        LoadOrGoBack(levelName);  // not in the build: back rather than wait here
        co_return;
    }
    load->allowSceneActivation = false;
    // With activation held off the load does not run to its end, so the loop stops at 0.8 already.
    // At 0.4 the label shows 95 + 0.4 * 5 = 97%.
    while (load->progress() < 0.8f) {
        ShowPercentage(DOWNLOAD_FILLING_PERCENTAGE + load->progress() * ASYNC_SCENE_LOAD_FILLING_PERCENTAGE);
        co_await Wait::Frame();
    }
    if (barProgress) barProgress->SetProgress(100.0f);
    if (percentageText) {
        percentageText->text = "100%";
        percentageText->color = percentajeText50Plus;
    }
    co_await Wait::Frame();
    co_await Wait::Seconds(1.0f);
    load->allowSceneActivation = true;
}

engine::Routine Loader::SyncAndLoadScene(std::string levelName) {
    if (exitButton) exitButton->SetActive(true);
    if (ABManager::instance) ABManager::instance->LoadBundle(levelName);
    if (ViewManager::instance) ViewManager::instance->newScene = levelName;
    if (message) message->gameObject()->SetActive(true);

    if (!ABManager::instance) engine::Debug::LogError("<loader> - No bundle service: loading without the set");
    // A bundle manager that is absent, or goes away during the wait, counts as complete, so the
    // loop cannot hang on it.
    auto complete = [] { return !ABManager::instance || ABManager::instance->processComplete; };
    while (!complete()) {
        co_await Wait::EndOfFrame();
        ShowPercentage(ABManager::instance ? static_cast<float>(ABManager::instance->GetDownloadProgress()) : 0.0f);
    }
    if (percentageText) {
        percentageText->text = " 100% ";
        percentageText->color = percentajeText50Plus;
    }
    // Cleared before LoadScene starts: from here on a press on the exit button finds no download
    // and returns, instead of starting a second scene change.
    sloC = {};
    if (exitButton) exitButton->SetActive(false);
    StartCoroutine(LoadScene(levelName));
}

// The account is saved half a second in, and the load follows a second and a half later, also on
// the way back after a cancel.
engine::Routine Loader::LoadScene(std::string s) {
    if (barProgress) barProgress->SetProgress(100.0f);
    co_await Wait::Seconds(0.5f);
    SaveAccountWhenLeavingWorld();
    co_await Wait::Seconds(1.5f);
    LoadOrGoBack(s);
}

void Loader::CancelDownload() {
    if (!sloC) return;
    if (ABManager::instance) ABManager::instance->CancelDownload();
    // The download loop would go on writing its percentage over the way back.
    StopCoroutine(sloC);
    sloC = {};
    if (exitButton) exitButton->SetActive(false);
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetNeedRefreshWorld();
    DataManager::baseI18NLoaded = false;
    const std::string world = ViewManager::instance ? ViewManager::instance->GetWorldScene() : SceneName(SCENE::World);
    StartCoroutine(LoadScene(world));
}

}  // namespace vandoria
