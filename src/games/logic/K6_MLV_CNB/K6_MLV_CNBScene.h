#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The number cells' scene: a 2D camera over a dark field, the cells' container with its
// watcher, the two world hint hands and the game; and the builders of its templates
// ("NumberCell", "CellPlusSign", "CellsBubbles").
struct K6_MLV_CNBScene {
    static constexpr const char* CELL_BUILDER = "NumberCell";
    static constexpr const char* PLUS_BUILDER = "CellPlusSign";
    static constexpr const char* BUBBLES_BUILDER = "CellsBubbles";
    static constexpr float VIEW_HALF_HEIGHT = 5.0f;  // world units

    static void RegisterTemplates();
    static void Build(engine::Scene);
};

}  // namespace vandoria
