#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The upper-case letter-filling scene; the game places its materials when it starts.
struct PK4_LLK_DFLUScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
