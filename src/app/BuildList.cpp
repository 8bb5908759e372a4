#include "app/BuildList.h"

#include "engine/scene/Scene.h"

#include "activity/host/ActivityHostBuilder.h"
#include "activity/host/ActivityManager.h"
#include "core/navigation/LoaderScene.h"
#include "core/navigation/SceneNames.h"
#include "core/navigation/SynchronizationScene.h"
#include "startup/MainAppScene.h"
#include "ui/houses/MenuHousesScene.h"
#include "world/loading/WorldSceneBuilder.h"

namespace vandoria {

namespace {
// The activity host comes with the first scene and stays; every activity scene (registered
// by name) and the finish scene get their own audio pool.
void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (!ActivityManager::instance) ActivityHostBuilder::CreateHost();
    if (scene.buildIndex() < 0 || scene.buildIndex() == static_cast<int>(SCENE::NewActivityCompleted)) {
        ActivityHostBuilder::CreateSceneAudio();
    }
}
}  // namespace

void RegisterScenes() {
    RegisterBuildList();
    RegisterLoaderScene();
    RegisterSynchronizationScene();
    RegisterMainAppScene();
    RegisterMenuHousesScene();
    RegisterWorld();
    engine::SceneManager::AddSceneLoaded(OnSceneLoaded);
}

}  // namespace vandoria
