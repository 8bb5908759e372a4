#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The albatross scene: the standard activity parts with the viewing camera looking down on
// the sea, the orthographic touch camera beside it, the level slider, the score, the play
// button, the sound players and the game's object (the game, its companion service and its
// scenery) with its scene references.
struct S2G9_GME_ALBScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
