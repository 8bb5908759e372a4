#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"

namespace vandoria {

class MFG_Shape;

// The dot-to-dot scene: the standard activity parts, the device-turned camera (the non-AR
// view), the AR group with its own camera, the backdrop plane that catches the drag, the
// figures from their templates, the sphere template, the name panel, the Next button, the
// joystick, the swipe hand and the game.
struct K6_MLV_MFGScene {
    // The figures' templates, in the scene's list order.
    static constexpr int FIGURES = 9;
    static void Build(engine::Scene scene);
    // A figure's settings from its template's "shape" member, bounded to its dots; false
    // when the member is missing or not an object.
    static bool ReadShape(const nlohmann::json& data, MFG_Shape& shape);
};

}  // namespace vandoria
