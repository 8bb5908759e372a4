#pragma once
// The ants scene: the orthographic camera over the meadow, the light, the level's slider
// with the happy and sad faces, the sound sources and the game with its companion voice.
// The meadow, its paths and anthill and the ants come from the game's templates.
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace vandoria {

struct S1G7_LIE_ANVScene {
    static inline const engine::Vector3 CAMERA_AT{0.0f, 8.0f, -12.4f};
    static inline const engine::Vector3 CAMERA_EULER{30.0f, 0.0f, 0.0f};
    static constexpr float CAMERA_SIZE = 4.8f;
    // The first level's slider: its range and where it starts.
    static constexpr float LEVEL_1_MAX = 5.0f;
    static constexpr float LEVEL_1_VALUE = 2.5f;
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
