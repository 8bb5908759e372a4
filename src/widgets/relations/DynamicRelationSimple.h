#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include "ui/hints/UIHandMove.h"
#include "widgets/base/Dynamic.h"
#include "widgets/relations/RelationLine.h"

namespace vandoria::DynamicRelations {

class RelationPointSimple;

struct RelationPairSimple {
    engine::Ref<RelationPointSimple> pointA, pointB;
};

// The flat join-with-a-line for points the scene has placed: the points draw and judge
// their own lines; an activity that wants counting calls these from the points' callbacks.
class DynamicRelationSimple : public Dynamic {
public:
    bool debug = false;
    std::vector<RelationPairSimple> relations;
    engine::Ref<RelationPointSimple> focusedRelationPoint;
    std::function<void()> onConnected, onCompleted, onError;
    int relationsCompleted = 0;
    int lineThickness = 12;
    int lineConnectorInternalPadding = 8;
    ConnectorTemplate lineConnector;
    engine::Color lineColor = engine::Color::white(), connectedlineColor = engine::Color::green();
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<UIHandMove> handHint;

    // Called when created: takes its own rectangle.
    void Awake() override;
    void AddRelationDone();
    void ValidateActivityRelations();
    void ConnectionError();
};

}  // namespace vandoria::DynamicRelations
