/*
 * Runs the animation and the touch record of a number card. A press calls SetCardTouched first,
 * which stores the card in the game's shared cardTouched; the game then sets isCorrect and calls
 * PlayAnimationCardTouched. That raises an animator bool and firstCardTouch, and Update lowers
 * both once the matching state is playing.
 */
#include "games/logic/PK3_MLN_SN10/CardNumberObject.h"

#include "engine/scene/ObjectCopy.h"

#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10.h"

namespace vandoria {

ENGINE_COPYABLE(CardNumberObject);

CardNumberObject::CardNumberObject()
    : cardIdle(engine::Animator::StringToHash("Card State.card_idle")),
      cardCorrect(engine::Animator::StringToHash("Card State.card_correct")),
      cardIncorrect(engine::Animator::StringToHash("Card State.card_incorrect")) {}

void CardNumberObject::Start() { anim = GetComponent<engine::Animator>(); }

void CardNumberObject::Update() {
    if (!anim) return;
    stateInfoCardState = anim->GetCurrentAnimatorStateInfo(0);
    if (!firstCardTouch) return;
    if (stateInfoCardState.fullPathHash == cardCorrect) {
        anim->SetBool("touch_correct", false);
        firstCardTouch = false;
    } else if (stateInfoCardState.fullPathHash == cardIncorrect) {
        anim->SetBool("touch_incorrect", false);
        firstCardTouch = false;
    }
}

void CardNumberObject::SetCardTouched() {
    PK3_MLN_SN10::cardTouched = gameObject();
    transform()->SetAsLastSibling();
}

// Touches during a running answer animation are ignored, as the state is then not idle. The
// animator is fetched here too, in case Start has not run yet.
void CardNumberObject::PlayAnimationCardTouched() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!anim || anim->GetCurrentAnimatorStateInfo(0).fullPathHash != cardIdle) return;
    anim->SetBool(isCorrect ? "touch_correct" : "touch_incorrect", true);
    firstCardTouch = true;
}

void CardNumberObject::DisplayCheckmark() {
    if (checkmark) checkmark->SetActive(true);
}

void CardNumberObject::HideCheckmark() {
    if (checkmark) checkmark->SetActive(false);
}

void CardNumberObject::PlayNumberCard() {
    if (audioNumber && audioNumber->clip) audioNumber->Play();
}

}  // namespace vandoria
