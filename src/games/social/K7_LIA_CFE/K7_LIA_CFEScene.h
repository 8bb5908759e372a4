#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The connect-emotions scene: the standard activity parts, the board (three holders and
// three line points in each column, the lines between them, one fading group), the item
// templates (symbol, sound and picture buttons) and the game with its scene references.
struct K7_LIA_CFEScene {
    static void Build(engine::Scene scene);
    static constexpr float ROW_STEP = 170.0f;
    static constexpr float TOP_ROW_Y = 110.0f;
    static constexpr float HOLDER_X = 380.0f;
    static constexpr float POINT_X = 215.0f;
    // Holders are 50 x 50 shown three times as large, so an item of 42 x 42 stands 126 wide.
    static constexpr float HOLDER_SIZE = 50.0f;
    static constexpr float HOLDER_SCALE = 3.0f;
    static constexpr float POINT_SIZE = 84.0f;
    static constexpr const char* UI = "AssetBundle/K7_LIA_CFE/UI/";
};

}  // namespace vandoria
