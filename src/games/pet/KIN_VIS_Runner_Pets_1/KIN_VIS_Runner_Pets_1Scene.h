#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The pet runner's scene: camera, light and far sky, the countdown, the score panel, the
// game-over overlay with its play-again button, the sources, and the challenge.
struct KIN_VIS_Runner_Pets_1Scene {
    static void Build(engine::Scene);
};

}  // namespace vandoria
