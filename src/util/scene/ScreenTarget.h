#pragma once
// Where a person would touch an object on the screen: the rectangle of a UI element, or the
// projection of a 3D object's bounds through the main camera. Screen pixels, origin at the
// lower left, as the input reads them.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class ScreenTarget {
public:
    // The first active object named `path`, or whose path from its root ends with `path`
    // ("ViewEntry/ButtonLogin"); null when there is none.
    static engine::GameObject* Find(const std::string& path);
    // Every active object that `path` names, in the order Find looks at them (tile names
    // repeat from one land to the next).
    static std::vector<engine::GameObject*> FindAll(const std::string& path);
    // The object's screen rectangle: its RectTransform's, else its renderer's or collider's
    // bounds seen by the main camera. Empty when it has neither or lies behind the camera.
    static std::optional<engine::Rect> RectOf(engine::GameObject* obj);
    // The centre of the rectangle of the object at `path`, or nothing.
    static std::optional<engine::Vector2> CentreOf(const std::string& path);
};

}  // namespace vandoria
