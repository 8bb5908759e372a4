#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The joining scene: the standard activity parts, the camera before the models' plane, the
// join widget over the canvas, the blur camera on the "CamEffects" layer, the blur panel's
// template and the game with its references.
struct PK3_MLV_ROSScene {
    static constexpr const char* BLUR_PANEL = "RosBlurPanel";
    static void Build(engine::Scene scene);
    static void RegisterTemplates();
};

}  // namespace vandoria
