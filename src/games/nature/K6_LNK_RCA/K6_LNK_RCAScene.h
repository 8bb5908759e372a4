#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The ocean clean-up scene by day (games/nature/common/ocean/OceanScene.h).
struct K6_LNK_RCAScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
