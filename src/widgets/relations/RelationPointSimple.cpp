/*
 * Lets a point placed in the scene draw a line to its partner without knowing any widget. A press
 * makes the line and two dots, a drag moves the far end, and the release raycasts for another
 * point with the same pointId. The result goes out through onCorrectMatch or onWrongMatch, each
 * given the dragged point, so counting is left to the listener.
 */
#include "widgets/relations/RelationPointSimple.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RoundedImage.h"

#include "widgets/relations/RelationLine.h"

namespace vandoria::DynamicRelations {

ENGINE_COPYABLE(RelationPointSimple);

using namespace engine;

void RelationPointSimple::Start() {
    rectTransform = GetComponent<RectTransform>();
    image = GetComponent<Image>();
    // A controller assigned before Start is kept; the load only fills a gap.
    if (!lineAnimationController)
        lineAnimationController = AnimatorController::Load("Widgets/Relations/LineController");
}

void RelationPointSimple::SetValues(const std::string& id, int) { pointId = id; }

void RelationPointSimple::SetLineShapeValues(int thickness, const Color& color, const Color& connectedColor) {
    lineThickness = thickness;
    lineColor = color;
    connectedlineColor = connectedColor;
}

GameObject* RelationPointSimple::GetConnectorPoint() {
    if (!line) return nullptr;
    RectTransform* rt = RectTransform::Create("ConnectorPoint", line->transform());
    auto* dot = rt->gameObject()->AddComponent<RoundedImage>();
    dot->round = true;
    dot->color = lineColor;
    dot->raycastTarget = false;
    rt->SetPosition(transform()->position());
    const float w = rectTransform ? rectTransform->rect().width : 0.0f;
    // With a width of 100 and a padding of 0.15, the inset is 25 * 0.925 = 23.125 on each side.
    // OnPointerDown replaces the resulting size and position, so this shape lasts only for other
    // callers.
    const float b = (w / 4) * (1 - paddingPercentage / 2);
    rt->SetOffsetMin(Vector2(b, b));
    rt->SetOffsetMax(Vector2(-b, -b));
    return rt->gameObject();
}

// Undoes the switch-off made by a correct match, so the point can be pressed again.
void RelationPointSimple::EnableRaycast() {
    if (image) image->raycastTarget = true;
}

void RelationPointSimple::OnPointerDown(PointerEventData& data) {
    Transform* parent = lineParent ? lineParent.get() : transform()->parent();
    UILineRenderer* drawn = RelationLine::Begin(parent, transform()->position(), data.position,
                                                static_cast<float>(lineThickness), lineColor);
    line = drawn->gameObject();
    lineRenderer = drawn;
    connectorInit = GetConnectorPoint();
    connectorEnd = GetConnectorPoint();
    // Both dots exist here because line was set just above, the one thing GetConnectorPoint needs
    // to return a dot.
    for (auto* dot : {connectorInit.get(), connectorEnd.get()}) {
        auto* rt = dot->GetComponent<RectTransform>();
        rt->SetSizeDelta(Vector2(25, 25));
        rt->SetPosition(transform()->position());
    }
    connectorInit->name = "RelationLineConnectorA";
    connectorEnd->name = "RelationLineConnectorB";
    connectorEndTransform = connectorEnd->transform();
    connectorEndTransform->SetPosition(RelationLine::WorldOf(drawn, data.position));
}

void RelationPointSimple::OnDrag(PointerEventData& data) {
    if (!lineRenderer) return;
    RelationLine::EndAt(lineRenderer.get(), data.position);
    if (connectorEndTransform)
        connectorEndTransform->SetPosition(RelationLine::WorldOf(lineRenderer.get(), data.position));
}

void RelationPointSimple::OnPointerUp(PointerEventData& data) {
    if (!lineRenderer) return;
    std::vector<RaycastResult> hits;
    // With no raycaster assigned the list stays empty and every release counts as wrong.
    if (mRaycaster) mRaycaster->Raycast(data.position, hits);
    RelationPointSimple* match = nullptr;
    for (const RaycastResult& hit : hits) {
        if (!hit.gameObject) continue;
        Debug::Log("Hit " + hit.gameObject->name);
        // The search goes down from the hit object, so a point is found on that object or below
        // it, not on its parents. The first hit holding a match wins.
        for (auto* p : hit.gameObject->GetComponentsInChildren<RelationPointSimple>()) {
            if (p != this && p->pointId == pointId) {
                match = p;
                break;
            }
        }
        if (match) break;
    }
    if (match) {
        const Vector3 at = match->transform()->position();
        RelationLine::EndAtWorld(lineRenderer.get(), at);
        if (connectorEndTransform) connectorEndTransform->SetPosition(at);
        if (image) image->raycastTarget = false;
        lineRenderer->color = connectedlineColor;
        RelationLine::Tint(connectorInit.get(), connectedlineColor);
        RelationLine::Tint(connectorEnd.get(), connectedlineColor);
        if (onCorrectMatch) onCorrectMatch(this);
        return;
    }
    Debug::Log("Not Hitted Relation Point");
    RelationLine::Dismiss(line.get(), lineAnimationController, "Wrong");
    // Dismiss may already have destroyed the line when no controller is loaded, hence the second
    // test. The listener is told only after the line has been dismissed.
    lineAnimator = line ? line->GetComponent<Animator>() : nullptr;
    if (onWrongMatch) onWrongMatch(this);
}

}  // namespace vandoria::DynamicRelations
