#pragma once
// The "ForDebug" scene, built in code: a full-screen scroll area whose content receives the
// panel's buttons, the inactive button template with its "Progress", "Correct" and "Bad"
// children, and the panel with the scene's settings (ForDebugManager::sceneSettings).
#include "engine/scene/Scene.h"

namespace vandoria {

struct ForDebugScene {
    static void Build(engine::Scene scene);
    // Registers the scene by name.
    static void Register();
};

}  // namespace vandoria
