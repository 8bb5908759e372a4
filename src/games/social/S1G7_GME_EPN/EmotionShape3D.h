#pragma once
// What a toy shape of the claw's pile shows: its kind and its emotion, set by its template.
#include "engine/scene/Component.h"

#include "games/social/S1G7_GME_EPN/EmotionType.h"
#include "games/social/common/FaceExpression.h"

namespace vandoria {

class EmotionShape3D : public engine::Behaviour {
public:
    EmotionType emotionType = EmotionType::POSITIVE;
    FaceExpression expression = FaceExpression::HAPPY;
};

}  // namespace vandoria
