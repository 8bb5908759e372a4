#pragma once
#include <string>

#include "engine/assets/ObjectTemplate.h"

#include "games/social/common/FaceExpression.h"

namespace vandoria {

// One emotion's face: its card slug and the templates of its two halves.
struct FaceExpressionUI {
    FaceExpression faceID = FaceExpression::HAPPY;
    std::string acchievementId;
    engine::ObjectTemplatePtr faceTopGameObject;
    engine::ObjectTemplatePtr faceBottomGameObject;

    FaceExpressionUI() = default;
    FaceExpressionUI(FaceExpression id, engine::ObjectTemplatePtr top, engine::ObjectTemplatePtr bottom,
                     std::string card)
        : faceID(id),
          acchievementId(std::move(card)),
          faceTopGameObject(std::move(top)),
          faceBottomGameObject(std::move(bottom)) {}
};

}  // namespace vandoria
