#pragma once
// The ocean scene both ocean codes stand on: the standard activity parts, the camera with its
// look-around driver, stage presets and start turn, the companion with its anchor points, the
// animals' camera points, the hint arrow and the game with its scene references. The night
// scene adds the oxygen clock and the Play button.
#include "engine/scene/Scene.h"

namespace vandoria {

class K6_LNK_RCA;

struct OceanScene {
    static constexpr const char* COMPANION_CONTROLLER = "AssetBundle/K6_LNK_RCA/Animators/OceanCompanion";
    // Builds the scene; `night` sets the oxygen game up.
    static K6_LNK_RCA* Build(bool night);
};

}  // namespace vandoria
