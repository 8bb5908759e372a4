#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The emotion claw's scene: the camera before the machine, the game and its arm, the
// slider and the action button at the bottom, the time-out bar, the play screen and the
// confetti. The machine itself is the game's "World" template, made at set-up.
class S1G7_GME_EPNScene {
public:
    static constexpr const char* IMAGES = "AssetBundle/S1G7_GME_EPN/images/";
    static void Build(engine::Scene);
};

}  // namespace vandoria
