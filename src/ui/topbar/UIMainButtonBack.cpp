/*
 * Chooses the back button's icon from the name of the active scene and, on a touch, uses the same
 * name to decide which scene to load. The world test is shared by both paths, while leaving
 * accepts a wider list of pet scenes than the icon does.
 */
#include "ui/topbar/UIMainButtonBack.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "core/Links.h"
#include "core/view/ViewManager.h"
#include "ui/hud/NuvixCameraDevice.h"

namespace vandoria {

ENGINE_COPYABLE(UIMainButtonBack);

namespace {

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

bool IsWorld(const std::string& s) { return s == "World" || s == "WorldAR"; }

bool IsPetScene(const std::string& s) {
    static const std::array<const char*, 7> names = {"PetView",           "PetView_BAK",   "PetViewAR",   "PetViewVR",
                                                     "PetViewArFallback", "PetViewArCore", "PetViewArKit"};
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

}  // namespace

void UIMainButtonBack::RefrehIcon() {
    const std::string scene = ActiveScene();
    // Only the plain PetView switches to the arrow; in the other pet scenes, as in an unlisted
    // scene, both icons stay as they were.
    if (IsWorld(scene))
        SetHouseBack();
    else if (scene == "PetView")
        SetArrowBack();
}

void UIMainButtonBack::SetHouseBack() {
    if (iconHouse) iconHouse->SetEnabled(true);
    if (iconArrow) iconArrow->SetEnabled(false);
}

void UIMainButtonBack::SetArrowBack() {
    if (iconHouse) iconHouse->SetEnabled(false);
    if (iconArrow) iconArrow->SetEnabled(true);
}

void UIMainButtonBack::GoBack() {
    ViewManager* vm = ViewManager::instance;
    if (!vm) return;
    // These three steps come before the scene is looked at, so they also run in a scene from which
    // no load follows.
    vm->needSynch = false;
    if (auto* ab = engine::FindObjectOfType<AssetBundleManagerLink>()) ab->Free();
    if (NuvixCameraDevice::instance) NuvixCameraDevice::instance->StopCam();
    const std::string scene = ActiveScene();
    if (IsWorld(scene)) {
        vm->LoadScene(SCENE::MenuHouses);
    } else if (IsPetScene(scene)) {
        // With no scene remembered, a pet scene falls back to the houses menu.
        const std::string target = vm->lastScene.empty() ? std::string("MenuHouses") : vm->lastScene;
        // When the way back leads to the world, a world manager that can be found is flagged
        // before the load is requested.
        if (target == vm->GetWorldScene())
            if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetNeedRefreshWorld();
        vm->LoadScene(target);
    }
}

}  // namespace vandoria
