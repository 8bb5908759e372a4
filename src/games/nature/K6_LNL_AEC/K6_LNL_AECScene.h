#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The ecosystems game's scene: the camera rig with its sky, fog, focus and dive, the floor,
// the light, the answer buttons' container and the Next button.
class K6_LNL_AECScene {
public:
    static void Build(engine::Scene);
};

}  // namespace vandoria
