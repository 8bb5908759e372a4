/*
 * Draws, moves and dismisses the line that follows the finger for both kinds of relation point.
 * The first point stays at the line's own origin and only the second one moves: a screen position
 * goes through WorldOf onto the line's plane and then into the line's local space. No state is
 * kept here, so callers hold the renderer and the dots.
 */
#include "widgets/relations/RelationLine.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include "util/scene/Tags.h"
#include "widgets/relations/AnimatedScale.h"
#include "widgets/relations/Destroyer.h"

namespace vandoria::DynamicRelations {

using namespace engine;

UILineRenderer* RelationLine::Begin(Transform* parent, const Vector3& at, const Vector2& screen, float thickness,
                                    const Color& color) {
    RectTransform* rt = RectTransform::Create("LineRelation", parent);
    rt->gameObject()->tag = TagName(Tags::DynamicObject);
    rt->SetSizeDelta(Vector2(0, 0));
    rt->SetPosition(at);
    auto* line = rt->gameObject()->AddComponent<UILineRenderer>();
    line->raycastTarget = false;
    line->lineThickness = thickness;
    line->color = color;
    line->points = {Vector2(0, 0), Vector2(0, 0)};
    // Must follow SetPosition, because the end is stored relative to where the line stands.
    EndAt(line, screen);
    return line;
}

Vector3 RelationLine::WorldOf(UILineRenderer* line, const Vector2& screen) {
    RectTransform* rt = line->rectTransform();
    Canvas* canvas = Canvas::Of(rt);
    // The raw screen coordinates at the rectangle's depth are what comes back if the projection
    // writes nothing.
    Vector3 world(screen.x, screen.y, rt->position().z);
    RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screen, canvas ? canvas->eventCamera() : nullptr,
                                                             world);
    return world;
}

void RelationLine::EndAt(UILineRenderer* line, const Vector2& screen) { EndAtWorld(line, WorldOf(line, screen)); }

void RelationLine::EndAtWorld(UILineRenderer* line, const Vector3& world) {
    // For an unscaled, unrotated line at (100, 50), the world point (130, 90) is stored as (30,
    // 40).
    const Vector3 local = line->transform()->InverseTransformPoint(world);
    if (line->points.size() < 2) line->points.resize(2);
    line->points[1] = Vector2(local.x, local.y);
}

GameObject* RelationLine::Dot(const ConnectorTemplate& make, UILineRenderer* line, const Vector3& at,
                              const char* name) {
    if (!make) return nullptr;
    GameObject* dot = make(line->transform());
    if (!dot) return nullptr;
    dot->name = name;
    dot->transform()->SetPosition(at);
    // The end dot sits right under the finger, so it would otherwise be hit on release in place of
    // the point below.
    for (Graphic* g : dot->GetComponentsInChildren<Graphic>()) g->raycastTarget = false;
    return dot;
}

void RelationLine::Dismiss(GameObject* line, const AnimatorControllerPtr& controller, const std::string& trigger) {
    if (!line) return;
    auto* destroyer = line->GetComponent<Destroyer>();
    if (!destroyer) destroyer = line->AddComponent<Destroyer>();
    if (!controller) {
        destroyer->DestroyObject();
        return;
    }
    // Components are added only where missing, so a line prepared beforehand keeps its own. The
    // trigger comes after the controller that has to react to it.
    if (!line->GetComponent<AnimatedScale>()) line->AddComponent<AnimatedScale>();
    auto* animator = line->GetComponent<Animator>();
    if (!animator) animator = line->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetTrigger(trigger);
}

void RelationLine::Tint(GameObject* dot, const Color& color) {
    if (!dot) return;
    for (Graphic* g : dot->GetComponentsInChildren<Graphic>()) g->color = color;
}

}  // namespace vandoria::DynamicRelations
