#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The digit-tracing scene: the tracing scene's parts with circles in the background, and the
// Arabic reward picture (hidden) beside the figure.
struct PK3_MKV_TN5Scene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
