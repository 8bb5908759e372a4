#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The kitchen scene: the standard activity parts, a light, the companion, the request
// banner with its speech-bubble arrow and check marks, the number sticker, the Next button,
// the look-around hint and the game (which makes the kitchen itself from its template).
struct PK4_MLN_DFKScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
