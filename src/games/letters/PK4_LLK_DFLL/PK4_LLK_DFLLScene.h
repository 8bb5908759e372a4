#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The lower-case letter-filling scene, its six materials in the tray from the built-in
// element templates (the brush last). Opened by name only: it is not in the catalogue.
struct PK4_LLK_DFLLScene {
    static constexpr const char* ELEMENTS = "AssetBundle/Elements/Prefabs/";
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
