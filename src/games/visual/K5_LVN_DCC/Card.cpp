/*
 * Shows a picture card and plays its animation and spoken name when touched. Touches raise an
 * animator flag, and Update lowers it once the animation is reached.
 */
#include "games/visual/K5_LVN_DCC/Card.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/bundles/ABManager.h"
#include "games/visual/K5_LVN_DCC/K5_LVN_DCC.h"

namespace vandoria::K5_LVN_DCC_Scripts {

ENGINE_COPYABLE(Card);

void Card::Start() {
    // SetParameters calls this early because the locator needs its location before a sprite is
    // fetched; the guard makes the later call harmless.
    if (started) return;
    started = true;
    if (!anim) anim = GetComponent<engine::Animator>();
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/Letters/");
    } else {
        vfs.AddLocation(CARD_PATH);
    }
}

void Card::Update() {
    if (!anim) return;
    stateInfoCardState = anim->GetCurrentAnimatorStateInfo(0);
    // The flag is held until the animator has entered the correct state, then cleared so that the
    // animation does not repeat.
    if (stateInfoCardState.fullPathHash == cardCorrect && firstCardTouch) {
        anim->SetBool("touch_correct", false);
        firstCardTouch = false;
    }
}

bool Card::Idle() {
    // A card already blending out of idle counts as busy. True also means anim is set, which
    // CardTouch and CardPop rely on.
    return anim && anim->GetCurrentAnimatorStateInfo(0).fullPathHash == cardIdle && !anim->IsInTransition(0);
}

void Card::SetParameters(const std::string& name, const std::string& card, const engine::AudioClipPtr& nameClip) {
    Start();
    engine::Debug::Log("- SetParameters " + name);
    if (card_view) card_view->sprite = vfs.Get<engine::Sprite>(card);
    if (!sound) return;
    sound->clip = nameClip;
    if (!nameClip) engine::Debug::Log("- Name clip NULL");
}

void Card::CardTouch() {
    if (!Idle()) return;
    if (mainScript) mainScript->StopMsgCompanion();
    anim->SetBool("touch_correct", true);
    firstCardTouch = true;
    PlaySoundNameCard();
}

void Card::CardPop() {
    if (!Idle()) return;
    anim->SetBool("touch_correct", true);
    firstCardTouch = true;
}

void Card::PlaySoundNameCard() {
    if (sound && sound->clip) sound->Play();
}

}  // namespace vandoria::K5_LVN_DCC_Scripts
