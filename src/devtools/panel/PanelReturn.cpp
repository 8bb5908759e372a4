/*
 * Remembers one panel scene and, through a single scene-loaded callback, opens it again when
 * either world scene next finishes loading.
 */
#include "devtools/panel/PanelReturn.h"

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

#include "core/navigation/SceneNames.h"

namespace vandoria {

using namespace engine;

void PanelReturn::Arm(const std::string& panelScene) {
    State& s = state();
    s.panelScene = panelScene;
    if (s.callback >= 0) return;
    s.callback = SceneManager::AddSceneLoaded([](Scene scene, LoadSceneMode) {
        State& now = state();
        if (now.panelScene.empty()) return;
        if (scene.name() != SceneName(SCENE::World) && scene.name() != SceneName(SCENE::WorldAR)) return;
        const std::string panel = now.panelScene;
        // Cleared before the load, so one Arm gives one return and later world loads pass through.
        now.panelScene.clear();
        Debug::Log("[ForDebug] back to " + panel);
        SceneManager::LoadScene(panel);
    });
}

}  // namespace vandoria
