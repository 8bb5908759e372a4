#pragma once
// The plant life-cycle scene: the camera whose background is the sky, a light, the option
// bar of four buttons at the bottom, the tap and drag hints and the game. The backdrop, the
// tools and the stems come from the game's templates (K5_LNL_CVPTemplates).
#include "engine/scene/Scene.h"

namespace vandoria {

class K5_LNL_CVPScene {
public:
    static void Build(engine::Scene);
};

}  // namespace vandoria
