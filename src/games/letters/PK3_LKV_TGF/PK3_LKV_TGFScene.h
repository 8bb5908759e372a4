#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The shape-tracing scene: the tracing scene's parts, the shape game with its drag box,
// blinker and eye templates.
struct PK3_LKV_TGFScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
