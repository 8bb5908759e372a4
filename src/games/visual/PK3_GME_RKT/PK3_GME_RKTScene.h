#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The rocket's scene: the view at the centre of space with the look-around driver and the
// game, the ship container, the tail guide, the arrow and the centre frame that turn with the
// view, the ribbon holder, the score, the play button, the turn hint and the sources. Also
// registers the builder of the rocket's templates ("RocketPart": built-in parts, plus the
// exhaust on a part named "particles").
struct PK3_GME_RKTScene {
    static constexpr const char* PART_BUILDER = "RocketPart";
    static void Build(engine::Scene);
    static void RegisterTemplates();
};

}  // namespace vandoria
