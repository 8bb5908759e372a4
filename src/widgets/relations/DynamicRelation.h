#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "ui/hints/UIHandMove.h"
#include "widgets/base/Dynamic.h"
#include "widgets/relations/DynamicRelationRecords.h"
#include "widgets/relations/RelationLine.h"

namespace vandoria::DynamicRelations {

class RelationPoint;

// Join-with-a-line: pairs of points in two columns, a 3D object beside each, and a line
// dragged from a point to its partner. A right join stays in `connectedlineColor`; a wrong
// release plays the line's "Wrong" and goes.
class DynamicRelation : public Dynamic {
public:
    // Makes a point under `parent`: a RelationPoint with an image, an animator and the
    // child rectangle "3DObjectPosition" (its marker a raw image).
    using PointTemplate = std::function<RelationPoint*(engine::Transform* parent)>;

    // A widget stretched over `parent` with its templates, colours and controllers; its 3D
    // objects go under `world`.
    static DynamicRelation* Create(engine::RectTransform* parent, engine::Transform* world);

    bool debug = false;
    float topPaddingPercentage = 0.2f, bottomPaddingPercentage = 0.2f;  // not read
    float distanceBetweenRelations = 0;
    engine::Ref<RelationPoint> focusedRelationPoint;
    std::function<void()> onConnected, onCompleted, onError;
    float scaleModifier = 1;
    std::vector<RelationPair> relations;
    PointTemplate relationPoint;
    int relationsCompleted = 0;
    int rotationPercentage = 0, colorPercentage = 0, silhouettePercentage = 0, blurPercentage = 0;
    int rotationVariation = 75;
    int lineThickness = 12;
    int lineConnectorInternalPadding = 8;
    ConnectorTemplate lineConnector;
    engine::Color lineColor = engine::Color::white(), connectedlineColor = engine::Color::green();
    engine::Ref<engine::Transform> worldTransform;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<UIHandMove> handHint;

    // Called when created: takes its own rectangle.
    void Awake() override;

    // Lays out a level: n pairs in shuffled rows between the paddings (fractions of the
    // height). One pair sits at mid-height; none lays out nothing.
    void StartDynamic(const std::vector<RelationPair>& pairs, int rotation, int color, int silhouette, int blur,
                      float topPadding, float bottomPadding);
    void AddRelationDone();
    void ValidateActivityRelations();
    void ConnectionError();
    // Scales the objects down, removes every "DynamicObject" 0.5 s later.
    void CleanDynamic();
    void SetScaleModifierByRelations();

    // The row orders of the last layout (slot of pair k on the left and on the right).
    std::vector<int> leftOrder, rightOrder;

private:
    engine::Routine CleanRoutine();
};

}  // namespace vandoria::DynamicRelations
