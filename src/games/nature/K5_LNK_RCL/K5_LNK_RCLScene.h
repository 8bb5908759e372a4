#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The beach scene: the standard activity parts, the camera with its look-around driver,
// the companion, the container holder and the game with its scene references.
struct K5_LNK_RCLScene {
    static void Build(engine::Scene scene);
    // The template builders the beach's content names ("Parts" and "K5_LNK_RCL/Arrow").
    static void RegisterTemplates();
};

}  // namespace vandoria
