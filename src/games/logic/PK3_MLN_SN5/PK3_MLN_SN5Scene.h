#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The animals-counting scene: the standard activity parts, the camera before the animals'
// rectangle, the five number buttons along the bottom and the game with its references.
struct PK3_MLN_SN5Scene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
