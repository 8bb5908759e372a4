#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The oxygen free game: the ocean scene at night with its clock and Play button
// (games/nature/common/ocean/OceanScene.h).
struct K6_GME_ROXScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
