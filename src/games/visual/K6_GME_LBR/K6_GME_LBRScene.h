#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The tilt maze's scene: the camera over the board, the lights, the board object with the
// game and its drag-to-tilt, the lid that keeps the ball in, the win burst, the play button,
// the tilt hint and the voice, win and fail sources. Also registers the builder of the
// maze's templates ("MazePart": built-in parts plus the ball's body and sounds or a trigger).
struct K6_GME_LBRScene {
    static constexpr const char* PART_BUILDER = "MazePart";
    static void Build(engine::Scene);
    static void RegisterTemplates();
};

}  // namespace vandoria
