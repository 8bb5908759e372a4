#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The chromatic-circle scene: the standard activity parts, the paint board with its colour
// circle, inner circle and eight gaps, the three groups of colour buttons on a panel beside
// it, the Next button, the check mark and the game with its scene references.
struct K5_MVL_VCRScene {
    static constexpr const char* GAP_TAG = "ColorDropSpace";
    static constexpr const char* UI = "AssetBundle/K5_MVL_VCR/UI/";
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
