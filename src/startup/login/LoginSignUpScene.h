#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// Makes the LoginSignUpAccount scene's objects: the canvas "Canvas" with the hub and its
// step components, the request components on its first child, the login and sign-up views
// with their fields and buttons, the companion with its cloud, the progress bar and the
// touch blocker.
void BuildLoginSignUpScene(engine::Scene scene);

// Registers BuildLoginSignUpScene for LoginSignUpAccount; call after RegisterBuildList.
void RegisterLoginSignUpScene();

}  // namespace vandoria
