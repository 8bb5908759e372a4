#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The DJ scenes, one per mode ("K5_LML_DJG1" genres, "K5_LML_DJG2" tones): the standard
// activity parts, a stage with the companion behind the table's place and two dancers, the
// stage lights, the music player, the message bar, the record buttons' row and template with
// the mixer's drop areas on screen, and the game. VANDORIA_DJG_DIFFICULT (0 to 5) starts the
// game at a later round's layout (a debug start).
struct K5_LML_DJGScene {
    static void Build1(engine::Scene scene);
    static void Build2(engine::Scene scene);
};

}  // namespace vandoria
