#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace vandoria {

// The suit choice scene: the companion on a stage under a gradient sky, the six places of the
// two levels (inactive until their round), the option row, the checkmark and the Next button.
struct PK4_LLI_SCCScene {
    // Where the companion stands and how tall it is drawn.
    static constexpr float COMPANION_SCALE = 1.6f;
    static inline const engine::Vector3 CAMERA_AT{0.0f, 1.25f, -5.2f};
    static inline const engine::Vector3 LOOK_AT{0.0f, 1.05f, 0.0f};
    // The row of option buttons: its centre (canvas fractions) and height (canvas units).
    static inline const engine::Vector2 ROW_ANCHOR{0.5f, 0.14f};
    static constexpr float ROW_HEIGHT = 170.0f;

    static void Build(engine::Scene scene);
};

}  // namespace vandoria
