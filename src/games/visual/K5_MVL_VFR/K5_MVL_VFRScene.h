#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The find-by-criteria scene: the standard activity parts, the camera at the centre turned
// by the device, a light, the look-around hint and the game with its scene references.
struct K5_MVL_VFRScene {
    static constexpr const char* CANVAS_BUILDER = "K5_MVL_VFR/Canvas";

    static void Build(engine::Scene scene);
    // The template builders the game's content names ("Parts" and the canvas).
    static void RegisterTemplates();
};

}  // namespace vandoria
