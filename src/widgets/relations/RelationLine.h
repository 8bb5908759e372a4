#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Math.h"
#include "engine/ui/UILineRenderer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vandoria::DynamicRelations {

// Makes a connector dot under `parent`.
using ConnectorTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;

// The line a point draws while the finger drags: a UI object "LineRelation" tagged
// "DynamicObject" whose line renderer runs from the point to the finger.
struct RelationLine {
    // A line under `parent` starting at the world point `at`, its second point on `screen`;
    // it takes no touches, so the points under it still see the finger.
    static engine::UILineRenderer* Begin(engine::Transform* parent, const engine::Vector3& at,
                                         const engine::Vector2& screen, float thickness, const engine::Color& color);
    // The second point onto the screen point (on the line's plane).
    static void EndAt(engine::UILineRenderer* line, const engine::Vector2& screen);
    // The second point onto a world point.
    static void EndAtWorld(engine::UILineRenderer* line, const engine::Vector3& world);
    // A dot from the template under the line at the world point, named and untouchable.
    static engine::GameObject* Dot(const ConnectorTemplate& make, engine::UILineRenderer* line,
                                   const engine::Vector3& at, const char* name);
    // The world point under a screen point, on the plane of the line's rectangle.
    static engine::Vector3 WorldOf(engine::UILineRenderer* line, const engine::Vector2& screen);
    // Sends the line away by its controller's `trigger` ("Wrong", "Destroy"), whose end
    // destroys it (its Destroyer); without a controller it goes at once.
    static void Dismiss(engine::GameObject* line, const engine::AnimatorControllerPtr& controller,
                        const std::string& trigger);
    // Colours a dot's graphics.
    static void Tint(engine::GameObject* dot, const engine::Color& color);
};

}  // namespace vandoria::DynamicRelations
