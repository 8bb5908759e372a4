#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The spiral runner's scene: the sky camera that rides behind the companion, the light, the
// game on the spiral's axis with its sources and letter sparkles, the play and continue
// buttons with their captions and the score.
struct PK3_GME_SPIScene {
    static void Build(engine::Scene);
};

}  // namespace vandoria
