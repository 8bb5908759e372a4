#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The cursive letters' scene: the standard activity parts, the scrollable letter grid, the
// free tracing widget with its dots, the checkmark, Next and the game's own exit button.
// "K5_LKL_LCL" traces lower case, "K5_LKL_UCL" upper case.
struct K5_LKL_LCLScene {
    static constexpr const char* DOT_BUILDER = "UIDot";
    static void Build(engine::Scene scene);
    static void BuildUpper(engine::Scene scene);
    // The "UIDot" template builder the dot's template names.
    static void RegisterTemplates();
};

}  // namespace vandoria
