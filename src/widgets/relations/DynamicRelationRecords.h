#pragma once
// The plain records a relation activity hands to DynamicRelation: the objects, the pairs,
// the disguise chances and the vertical paddings of a level.
#include <string>
#include <utility>

#include "engine/math/Math.h"

namespace vandoria::DynamicRelations {

// One object shown beside a point.
struct DynamicRelationWorldObject {
    std::string path;  // kept for the activity; the widget does not read it
    engine::Vector3 rotation;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 positionFix;
    std::string objectFamily;  // kept for the activity
    std::string assetName;     // looked up through the point's locator

    DynamicRelationWorldObject() = default;
    DynamicRelationWorldObject(std::string path, engine::Vector3 rotation, engine::Vector3 scale,
                               engine::Vector3 positionFix, std::string objectFamily, std::string assetName)
        : path(std::move(path)),
          rotation(rotation),
          scale(scale),
          positionFix(positionFix),
          objectFamily(std::move(objectFamily)),
          assetName(std::move(assetName)) {}
};

// Two points showing the same object, scored under one achievement card.
struct RelationPair {
    DynamicRelationWorldObject objectPointA, objectPointB;
    std::string achievementCardID;

    RelationPair() = default;
    RelationPair(const DynamicRelationWorldObject& objectPoint, std::string acID)
        : objectPointA(objectPoint), objectPointB(objectPoint), achievementCardID(std::move(acID)) {}
};

// The chance (0..100) of each disguise.
struct DynamicRelationComplexity {
    int rotationPercentage = 0, colorPercentage = 0, silhouettePercentage = 0, blurPercentage = 0;

    DynamicRelationComplexity() = default;
    DynamicRelationComplexity(int rotation, int color, int silhouette, int blur)
        : rotationPercentage(rotation),
          colorPercentage(color),
          silhouettePercentage(silhouette),
          blurPercentage(blur) {}
};

// Fractions of the widget's height kept free above and below; the bottom value comes first.
struct VerticalPadding {
    float topPadding = 0, bottomPadding = 0;

    VerticalPadding() = default;
    VerticalPadding(float bottom, float top) : topPadding(top), bottomPadding(bottom) {}
};

}  // namespace vandoria::DynamicRelations
