#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The melody scenes, one per set of three melodies: the standard activity parts, the camera
// before the xylophone's holder (on a stage that centres it for the screen's shape), the
// circles' lane with its goal lines and marker, the melody list, the begin and Finish
// buttons, the second hint hand and the game.
struct K5_LML_RMNScene {
    static void Build1(engine::Scene scene);
    static void Build2(engine::Scene scene);
};

}  // namespace vandoria
