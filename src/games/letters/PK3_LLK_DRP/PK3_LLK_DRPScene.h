#pragma once
#include "engine/scene/Scene.h"

namespace vandoria {

// The over-and-under scene: the camera that flies to the furniture, the light, the sounds,
// the checkmark, the position bar and the outline's highlight; the game brings the room.
struct PK3_LLK_DRPScene {
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
