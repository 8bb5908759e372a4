#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The vowel-peeling scene with the PK3_LLV_DVL game.
struct PK3_LLV_DVLScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
