#pragma once
#include <string>

namespace vandoria {

// The build list: scene index by name.
enum class SCENE {
    LoginSignUpAccount = 0,
    MainApp = 1,
    MenuHouses = 2,
    Tutorial = 3,
    World = 4,
    Loader = 5,
    Synchronization = 6,
    NewActivityCompleted = 7,
    PetView = 8,
    PetView_BAK = 9,
    PetViewArCore = 10,
    PetViewArFallback = 11,
    PetViewArKit = 12,
    PetViewVR = 13,
    WorldAR = 14,
};

constexpr int SCENE_COUNT = 15;

// The scene's name as the build list writes it ("MenuHouses"); "unknown" (logged) for a value
// outside the list.
const std::string& SceneName(SCENE scene);

// Registers every scene of the build list with its builder.
void RegisterBuildList();

}  // namespace vandoria
