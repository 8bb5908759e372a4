#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

#include "util/assets/VFS.h"
#include "widgets/relations/DynamicRelationRecords.h"
#include "widgets/relations/RelationLine.h"

namespace vandoria::DynamicRelations {

class DynamicRelation;

// One end of a pair: a dot on the widget that starts a line when pressed, with its 3D
// object beside it (built before its first frame, perhaps disguised).
class RelationPoint : public engine::Behaviour {
public:
    engine::Ref<DynamicRelation> dynamicRelation;
    engine::Ref<RelationPoint> sibling;
    std::string pointId;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::UILineRenderer> lineRenderer;
    int lineThickness = 12;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Color lineColor = engine::Color::white(), connectedlineColor = engine::Color::green();
    engine::Ref<engine::Animator> lineAnimator;
    engine::AnimatorControllerPtr lineAnimationController;
    int padding = 8;
    ConnectorTemplate lineConnector;
    engine::Ref<engine::GameObject> connectorInit, connectorEnd;
    engine::Ref<engine::Transform> connectorEndTransform;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> worldObjectPosition;
    DynamicRelationWorldObject objectPoint;
    engine::AnimatorControllerPtr worldObjectAnimationController;
    engine::Ref<engine::Animator> worldObjectAnimator;
    engine::Ref<engine::Transform> worldTransform;
    int positionIndex = 0;
    int rotationPercentage = 0, colorPercentage = 0, silhouettePercentage = 0, blurPercentage = 0;
    int rotationVariation = 75;
    bool rotationVariationApplied = false;  // never set
    bool colorVariationApplied = false, silhouetteVariationApplied = false, blurVariationApplied = false;
    bool animatorDelayed = false;
    bool started = false;
    engine::Ref<engine::Camera> cam;
    VFS vfs;
    // The outer holder of the 3D object (under worldTransform) and the model copy in it.
    engine::Ref<engine::GameObject> worldObject, model;

    void SetValues(DynamicRelation* owner, const std::string& id, const DynamicRelationWorldObject& object,
                   engine::Transform* world, ConnectorTemplate connector, int index);
    void SetLineShapeValues(int thickness, int internalPadding, const engine::Color& color,
                            const engine::Color& connectedColor);
    void SetVisibilityComplexityValues(int rotation, int color, int silhouette, int blur, int variation);

    // Called before the first frame: the locator, camera, own image in lineColor, the 3D object.
    void Start() override;

    // Each returns whether its disguise was applied (Algorithms of the widget's layout).
    bool SetBlurVariationToWorldObject(engine::GameObject* holder, engine::GameObject* instance);
    bool SetColorTintVariationToWorldObject(engine::GameObject* holder);
    bool SetSilhouetteVariationToWorldObject(engine::GameObject* holder);
    void SetRotationVariationToWorldObject(engine::GameObject* holder);
    // "_Color" on every material of every renderer under the holder.
    static void SetColor(engine::GameObject* holder, const engine::Color& color);
    // Destroys every object of the model tagged "Extra", the model itself included.
    static void DeleteExtraObjects(engine::GameObject* model);
    // The object's "ScaleDown", the last line's "Destroy", the point's own animator on.
    void DestroyWorldObject();
    // Size of the box around the model's first renderer and every other one not "Extra".
    engine::Vector3 GetAbsoluteScaleWithBounds(engine::GameObject* model);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

private:
    void BuildWorldObject();
    void ApplyDisguise(engine::GameObject* holder, engine::GameObject* instance);
    void StartLineAnimation(const std::string& trigger);
};

}  // namespace vandoria::DynamicRelations
