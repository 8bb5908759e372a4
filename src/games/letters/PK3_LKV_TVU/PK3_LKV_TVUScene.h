#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The vowel scene with the PK3_LKV_TVU game.
struct PK3_LKV_TVUScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
