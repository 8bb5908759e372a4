#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The vowel scene with the PK3_LKV_TVL game.
struct PK3_LKV_TVLScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
