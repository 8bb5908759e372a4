#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The vowel-peeling scene with the PK3_LLV_DVU game.
struct PK3_LLV_DVUScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
