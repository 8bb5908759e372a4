#include "devtools/panel/CongratsPreview.h"

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"

namespace vandoria {

using namespace engine;

void CongratsPreview::Begin() {
    State& s = state();
    if (s.active) return;
    s.active = true;
    s.currentChildId = ChildrenManager::state().currentZukaChildId;
    s.service = Coins::childrenService;
    if (DataManager::instance) {
        auto& children = DataManager::instance->zukaUser.parent.children;
        const ZukaChild* current = ChildrenManager::currentZukaChild();
        // Copied by value before the list is replaced below, as the pointer may lead into that
        // list.
        ZukaChild standIn = current ? *current : ZukaChild();
        standIn.childId = STAND_IN_ID;
        s.children = children;
        s.swapped = true;
        children = {standIn};
    }
    ChildrenManager::state().currentZukaChildId = std::to_string(STAND_IN_ID);
    // The stand-in is paid in memory only.
    Coins::childrenService.saveAccount = [] { return true; };
    // Registered once and reused by later previews.
    if (s.callback < 0) {
        s.callback = SceneManager::AddSceneLoaded([](Scene scene, LoadSceneMode) {
            // The finish screen is reached, and left, through the Loader.
            if (scene.name() != SceneName(SCENE::NewActivityCompleted) && scene.name() != SceneName(SCENE::Loader))
                End();
        });
    }
    Debug::Log("[ForDebug] finish preview on a stand-in child");
}

void CongratsPreview::End() {
    State& s = state();
    if (!s.active) return;
    s.active = false;
    // Without a data manager at Begin nothing was kept, and the empty list must not replace real
    // children.
    if (s.swapped && DataManager::instance) DataManager::instance->zukaUser.parent.children = s.children;
    s.swapped = false;
    ChildrenManager::state().currentZukaChildId = s.currentChildId;
    Coins::childrenService = s.service;
    s.children.clear();
    Debug::Log("[ForDebug] finish preview over: the account's children are back");
}

}  // namespace vandoria
