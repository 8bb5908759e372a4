#pragma once
// The values-and-inclusion scene: the planet and its land, the citizen and face models, the
// word-cloud template and its four slot groups.
#include "engine/scene/Scene.h"

namespace vandoria {

struct S2G8_LIE_INCScene {
    static constexpr const char* LAND_TAG = "Extra";
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
