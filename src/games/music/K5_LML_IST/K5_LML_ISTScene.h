#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The theatre scene: the standard activity parts, the camera before the stage, the
// companion backstage with the twelve worn props, the rolling platform with the five
// performance sets, lights, confetti, the answer buttons' row and template, the sample
// replay button, the Next button, the music player and the game.
struct K5_LML_ISTScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
