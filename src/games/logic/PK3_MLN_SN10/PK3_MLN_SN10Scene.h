#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The counting-grid scene: the standard activity parts, the camera over the object grid on
// the left, the game on the right half of the canvas with its card container, and the
// number card's template builder.
struct PK3_MLN_SN10Scene {
    static constexpr const char* CARD_BUILDER = "NumberCard";
    static void Build(engine::Scene scene);
    // The template builders the game's content names ("Parts" and "NumberCard").
    static void RegisterTemplates();
};

}  // namespace vandoria
