/*
 * Translates scene indices to names and registers them all with the engine, both from one table,
 * so the two uses cannot drift apart.
 */
#include "core/navigation/SceneNames.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

namespace vandoria {

namespace {
// Row order must follow the SCENE values: MenuHouses = 2 reads the third row. A new scene needs
// its enum value, its row and a larger SCENE_COUNT together.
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

const std::string& SceneName(SCENE scene) {
    const auto index = static_cast<int>(scene);
    if (index < 0 || index >= SCENE_COUNT) {
        // Static, because the function returns a reference that must outlive the call.
        static const std::string kUnknown = "unknown";
        engine::Debug::LogError("<scene> - No scene at index " + std::to_string(index));
        return kUnknown;
    }
    return kNames[static_cast<size_t>(index)];
}

void RegisterBuildList() {
    for (int i = 0; i < SCENE_COUNT; ++i) {
        // Scenes are filled by their subsystems; an empty builder makes an empty scene.
        engine::SceneRegistry::Register(i, kNames[static_cast<size_t>(i)], [](engine::Scene) {});
    }
}

}  // namespace vandoria
