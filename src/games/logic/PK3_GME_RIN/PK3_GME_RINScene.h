#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The ring toss's scene: the camera over the companion's shoulder, the light, the three
// tower zones, the floor arrow, the ring's burst and the tower numbers' sparkle, the Arabic
// number template, the play button and the sources, and the game on "Canvas".
struct PK3_GME_RINScene {
    static void Build(engine::Scene);
};

}  // namespace vandoria
