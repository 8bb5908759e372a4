#pragma once
// The builder of the scene World: the world camera with its camera background and the HUD
// canvas "CanvasWorld" with the world's coins counter and the incoming-activity window.
// The world subsystem's builder composes them with the lands and the companion.
#include "engine/scene/Scene.h"

namespace vandoria {

// The camera and the HUD alone; the world's own builder adds them to its scene.
void BuildWorldSceneHud(engine::Scene scene);
void RegisterWorldScene();

}  // namespace vandoria
