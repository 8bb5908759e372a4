#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The visual-patterns scene: the standard activity parts, the picture in its frame, the
// three groups of icon buttons on a panel beside it, the Next button, the check and
// try-again marks and the game with its scene references.
struct K5_MVL_VPRScene {
    static constexpr const char* UI = "AssetBundle/K5_MVL_VPR/UI/";
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
