/*
 * Builds the success pieces of a letter round and stores their canvas groups and animators on the
 * game, which shows and hides them later. Nothing is hidden here: the game's Start does that
 * through ShowButtonAndCheckmark(false). The caller has to connect the returned button.
 */
#include "games/letters/common/LetterRoundUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include "games/letters/common/LetterRoundGame.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria::LetterRoundUi {

using engine::RectTransform;
using engine::Vector2;

// The sprite name is appended to the folder, so "next" loads "AssetBundle/Letters/UI/next".
// Decorative pictures pass false for touches so that they do not catch taps meant for something
// else.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, bool touches) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, UI_FOLDER + sprite);
    image->raycastTarget = touches;
    return image;
}

engine::Button* AttachCheckAndNext(LetterRoundGame& game, engine::Transform* canvas, Vector2 checkAt, Vector2 nextAt) {
    // Shares its centre with the 200-unit checkmark below, so its 260 units leave a margin of 30
    // on each side.
    RectTransform* circle = CreateCentredRect("CheckmarkCircle", canvas, checkAt, Vector2(260, 260));
    Picture(circle, "checkmark_circle", false);
    game.canvasGroupCheckmarkCircle = circle->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* circleAnim = circle->gameObject()->AddComponent<AnimateScaleUpDown>();
    circleAnim->fromZero = true;
    circleAnim->scaleSizeTarget = 1.0f;
    game.animCheckmarkCircle = circleAnim;

    RectTransform* check = CreateCentredRect("Checkmark", canvas, checkAt, Vector2(200, 200));
    Picture(check, "checkmark", false);
    game.canvasGroupCheckmark = check->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* checkAnim = check->gameObject()->AddComponent<AnimateScaleUpDown>();
    checkAnim->scaleSizeTarget = 1.2f;
    game.animCheckmark = checkAnim;

    // Large for a small finger.
    RectTransform* next = CreateCentredRect("ButtonNext", canvas, nextAt, Vector2(160, 160));
    auto* image = Picture(next, "next", true);
    auto* button = next->gameObject()->AddComponent<engine::Button>();
    // The button uses its own picture as the graphic for its state changes.
    button->targetGraphic = image;
    game.canvasGroupButtonNext = next->gameObject()->AddComponent<engine::CanvasGroup>();
    return button;
}

}  // namespace vandoria::LetterRoundUi
