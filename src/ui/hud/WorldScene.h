#pragma once
// The builder of the scene World: the world camera with its camera background and the HUD
// canvas "CanvasWorld" with the world's coins counter and the incoming-activity window.
// The world itself (lands, tiles, the companion) joins with the world subsystem.
namespace vandoria {

void RegisterWorldScene();

}  // namespace vandoria
