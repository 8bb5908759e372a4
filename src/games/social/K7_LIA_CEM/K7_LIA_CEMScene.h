#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The create-a-face scene: the standard activity parts, the face outline (two drop halves
// and their separator), the speech cloud with its check mark, the three rows of face-half
// drag items, the Next button and the game with its scene references.
struct K7_LIA_CEMScene {
    static void Build(engine::Scene scene);
    static constexpr const char* OUTLINE_TAG = "Extra";
    static constexpr const char* FACE_CONTROLLER = "AssetBundle/K7_LIA_CEM/Animators/FaceExpressions";
};

}  // namespace vandoria
