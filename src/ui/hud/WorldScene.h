#pragma once
// The HUD of the scene World: the canvas "CanvasWorld" with the world's coins counter and the
// incoming-activity window. The world subsystem's builder composes it with its follow camera,
// the lands and the companion; RegisterWorldScene puts it over a plain camera on its own.
#include "engine/scene/Scene.h"

namespace vandoria {

// The HUD alone; the world's own builder adds it to its scene.
void BuildWorldSceneHud(engine::Scene scene);
void RegisterWorldScene();

}  // namespace vandoria
