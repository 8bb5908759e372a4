#pragma once
// The good citizen's city: the walkable ground (layer 17), the two street sides, the crossing
// with its light and triggers, the five helpers, the grandpa, the dog, the speech bubbles, the
// four word buttons, the tint and fill light, and the orthographic camera with a preset for
// each citizen. The totems, wheelchairs, zeppelin and ramp come from the game's templates.
#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace vandoria {

struct K6_LIE_RRHScene {
    static constexpr const char* HELPER_TAG = "COMPANION";
    // Where each citizen's scene is looked at, by character index.
    static inline const std::array<engine::Vector3, 5> VIEWS{engine::Vector3(0.5f, 0, -1), engine::Vector3(-1, 0, -18),
                                                             engine::Vector3(18, 0, -27), engine::Vector3(-4, 0, -13),
                                                             engine::Vector3(15, 0, -10)};
    static inline const std::array<engine::Vector3, 5> HELPERS{
        engine::Vector3(-4.5f, 0, -1.5f), engine::Vector3(-4, 0, -17), engine::Vector3(12, 0, -26),
        engine::Vector3(-7, 0, -11), engine::Vector3(9.5f, 0, -8.5f)};
    static void Build(engine::Scene scene);
};

}  // namespace vandoria
