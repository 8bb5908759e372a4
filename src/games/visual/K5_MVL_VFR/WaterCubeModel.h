#pragma once
// The "Water_Cube" model made real water: its "water" part becomes a WaterCube (the rounded
// surface replaces the cube mesh at its start) with a box collider round the surface, three
// sound players (1 and 2 the splashes) and the splash template; the painted waves and foam
// give way to the moving surface.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class GameObject;
}

namespace vandoria {

class WaterCube;

struct WaterCubeModel {
    static constexpr const char* PART = "water";
    // The water cube on `model`'s "water" part, or null (logged) when the model has none.
    static WaterCube* Attach(engine::GameObject* model, const std::vector<engine::AudioClipPtr>& splashes,
                             engine::GameObject* splash);
    // The splash template: a hidden-away burst of droplets that each copy plays once.
    static engine::GameObject* MakeSplash();
};

}  // namespace vandoria
