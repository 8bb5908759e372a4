#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The notes runner's scene: the camera behind the companion looking down the road, the
// light, the runner with its notes, obstacles, companion voice and sources, the play button
// with its label, the score, the swipe hint and the music sparkles; `variant` gives the
// other runner's mode.
struct K5_GME_RUNScene {
    static void Build(engine::Scene);
    static void BuildVariant(engine::Scene);
    static void Make(bool variant);
};

}  // namespace vandoria
