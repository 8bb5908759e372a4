#include "core/navigation/SceneNames.h"

#include <array>

#include "engine/scene/Scene.h"

namespace vandoria {

namespace {
const std::array<std::string, SCENE_COUNT> kNames = {
    "LoginSignUpAccount",
    "MainApp",
    "MenuHouses",
    "Tutorial",
    "World",
    "Loader",
    "Synchronization",
    "NewActivityCompleted",
    "PetView",
    "PetView_BAK",
    "PetViewArCore",
    "PetViewArFallback",
    "PetViewArKit",
    "PetViewVR",
    "WorldAR",
};
}  // namespace

const std::string& SceneName(SCENE scene) { return kNames[static_cast<size_t>(scene)]; }

void RegisterBuildList() {
    for (int i = 0; i < SCENE_COUNT; ++i) {
        // Scenes are filled by their subsystems; an empty builder makes an empty scene.
        engine::SceneRegistry::Register(i, kNames[static_cast<size_t>(i)], [](engine::Scene) {});
    }
}

}  // namespace vandoria
