#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace vandoria {

// The letter-monster scene: the orthographic camera with its table and menu views, the
// table (the world the monster and cookies stand in, the cookie area), the letter carousel
// with its card template, the back button, the bar-star template and the star sounds. The
// game builds the monster, cards and cookies when it starts.
struct PK3_LLV_MACScene {
    static constexpr float CAMERA_SIZE = 5.0f;
    static inline const engine::Vector3 TABLE_VIEW{0.0f, -1.0f, -10.0f};
    static inline const engine::Vector3 MENU_VIEW{0.0f, 12.0f, -10.0f};
    static inline const engine::Vector3 COOKIES_AREA{0.0f, 2.1f, 0.0f};
    static constexpr float COOKIES_AREA_HEIGHT = 2.0f;
    static constexpr float CARD_HEIGHT = 320.0f;  // 0.4 of the canvas's 800
    static constexpr float CARD_RATIO = 0.8f;
    static constexpr float CARD_SPACING = 60.0f;

    static void Build(engine::Scene scene);
};

}  // namespace vandoria
