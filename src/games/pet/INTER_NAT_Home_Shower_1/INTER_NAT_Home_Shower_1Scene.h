#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The bath's scene: the camera on the bathroom, the pet's container, the card grid with its
// card maker, the star burst, the sponge cursor, the voice source and the challenge.
struct INTER_NAT_Home_Shower_1Scene {
    static void Build(engine::Scene);
};

}  // namespace vandoria
