#pragma once
// One emotion face of a citizen. The first time it is shown it draws its shape (free form,
// circle or star), its hair, its colour, its facing and its animation delay, and keeps them.
// Tapped, it says its emotion's name.
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "games/social/common/FaceExpression.h"
#include "util/assets/VFS.h"

namespace vandoria {

class FaceExpressionUICreator : public engine::Behaviour {
public:
    static constexpr int HAIR_SHORT = 3;
    static constexpr const char* STAR_SHAPE = "activity_kin_template_shape_star_fill";
    // The nine face colours.
    static const std::array<engine::Color, 9>& FaceColors();

    FaceExpression faceId = FaceExpression::HAPPY;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> hairContainer;
    engine::Ref<engine::RectTransform> facePartsContainer;
    engine::Ref<engine::Image> starShapeContainer;
    std::vector<engine::Ref<engine::GameObject>> starShapePartsToRemove;
    std::vector<engine::Color> colors;
    engine::SpritePtr starShape;
    // The three hairstyles, 1 to 3; live objects kept switched off.
    std::array<engine::Ref<engine::GameObject>, 3> hairModels;
    int shape = 0;      // 0 free form, 1 circular, 2 star
    int hairStyle = 0;  // 0: no hair
    engine::Color color = engine::Color::white();
    engine::AudioClipPtr emotionClipName;
    VFS vfs;
    engine::Ref<engine::RoundedImage> roundedImage;

    // Called when the face exists: its rounded body.
    void Awake() override;
    // Called the first time the face is shown: locator, star, then shape, colour, animation,
    // facing and clip.
    void Start() override;
    void OnPointerClick(engine::PointerEventData& data) override;

    engine::Routine SetShape();
    void SetHair();
    void SetColor();
    engine::Routine SetAnimation();
    void SetViewDirection();
    void SetEmotionClipName();

private:
    void HideStarParts();
    static void Anchor(engine::RectTransform* rt, engine::Vector2 min, engine::Vector2 max);
};

}  // namespace vandoria
