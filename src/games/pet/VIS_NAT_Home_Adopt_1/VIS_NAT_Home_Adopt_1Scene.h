#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The lost-pet search's scene: the walking camera with its controller and rain, the map
// camera above the city, the stick, the map panel and button, the status and clock, the
// question panel with its option maker, the retry button, the sources and the challenge.
struct VIS_NAT_Home_Adopt_1Scene {
    static constexpr int MAP_LAYER = 22;  // drawn by the map camera only
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
