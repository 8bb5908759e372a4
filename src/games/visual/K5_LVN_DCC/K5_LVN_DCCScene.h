#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The right-colour scene: the standard activity parts, the picture card, the drawer with its
// fill, paint and outline layers, the colour row, the percentage bar, the painting hint hand,
// the touch blocker and the game with its scene references.
struct K5_LVN_DCCScene {
    static void Build(engine::Scene scene);
    static constexpr const char* BUTTON_BUILDER = "K5_LVN_DCC/ColorButton";
    static constexpr const char* CARD_CONTROLLER = "AssetBundle/K5_LVN_DCC/Animators/Card";
    // The eight colours, ids 0 to 7 as the pictures name them.
    static void RegisterTemplates();
};

}  // namespace vandoria
