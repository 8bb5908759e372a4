#pragma once
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include "games/social/common/FaceExpression.h"

namespace vandoria {

// One emotion of the connect-emotions game: its face template, its sound clips, its symbol,
// its photos and its card slug.
struct FaceExpressionElement {
    FaceExpression faceID = FaceExpression::HAPPY;
    engine::ObjectTemplatePtr faceGameObject;
    std::vector<engine::AudioClipPtr> clips;
    engine::SpritePtr symbolSprite;
    std::vector<engine::SpritePtr> picturesSprites;
    std::string acchievementId;

    FaceExpressionElement() = default;
    FaceExpressionElement(FaceExpression id, engine::ObjectTemplatePtr face, std::vector<engine::AudioClipPtr> sounds,
                          engine::SpritePtr symbol, std::vector<engine::SpritePtr> pictures, std::string card)
        : faceID(id),
          faceGameObject(std::move(face)),
          clips(std::move(sounds)),
          symbolSprite(std::move(symbol)),
          picturesSprites(std::move(pictures)),
          acchievementId(std::move(card)) {}
};

}  // namespace vandoria
