#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The xylophone scene: the standard activity parts, the camera looking down on the
// xylophone's holder with the bar labels and numbers, the 3D letters' holder above it, the
// spectrum display along the bottom and the game with its references.
struct K5_LML_XMNScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
