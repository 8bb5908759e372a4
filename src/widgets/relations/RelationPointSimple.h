#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

namespace vandoria::DynamicRelations {

// A point placed by the scene: a press draws a line, the release finds the point under the
// finger through the canvas's hit test and reports the outcome with this point.
class RelationPointSimple : public engine::Behaviour {
public:
    engine::Ref<engine::GraphicRaycaster> mRaycaster;
    engine::Ref<RelationPointSimple> sibling;  // not read
    std::string pointId;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::UILineRenderer> lineRenderer;
    int lineThickness = 6;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Color lineColor = engine::Color::white(), connectedlineColor = engine::Color::green();
    engine::Ref<engine::Animator> lineAnimator;
    engine::AnimatorControllerPtr lineAnimationController;
    float paddingPercentage = 0.15f;
    engine::Ref<engine::Transform> lineParent;
    engine::Ref<engine::GameObject> connectorInit, connectorEnd;
    engine::Ref<engine::Transform> connectorEndTransform;
    std::function<void(RelationPointSimple*)> onCorrectMatch, onWrongMatch;
    float aspectRatioModifier = 0.5622189f;  // not read
    engine::Ref<engine::Image> image;

    // Called before the first frame: its rectangle, image and (when unset) the line controller.
    void Start() override;

    void SetValues(const std::string& id, int positionIndex);
    void SetLineShapeValues(int thickness, const engine::Color& color, const engine::Color& connectedColor);
    // A new round end dot under the current line, on this point.
    engine::GameObject* GetConnectorPoint();
    void EnableRaycast();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace vandoria::DynamicRelations
