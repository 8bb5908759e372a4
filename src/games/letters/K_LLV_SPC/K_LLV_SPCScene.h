#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The space letters scene: the view at the centre of the shell, turned by the device (or a
// finger), with the game on it.
struct K_LLV_SPCScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
