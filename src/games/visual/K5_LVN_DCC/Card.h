#pragma once
// The picture card beside the drawing: its sprite, its spoken name, and a correct
// animation played once per touch (while idle) or pop.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include "util/assets/VFS.h"

namespace vandoria {
class K5_LVN_DCC;
}

namespace vandoria::K5_LVN_DCC_Scripts {

class Card : public engine::Behaviour {
public:
    static inline const std::string CARD_PATH = "AssetBundle/Cards/Letters/";

    engine::Ref<engine::Image> card_view;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<K5_LVN_DCC> mainScript;
    VFS vfs;
    int cardIdle = engine::Animator::StringToHash("Card State.card_idle");
    int cardCorrect = engine::Animator::StringToHash("Card State.card_correct");
    engine::AnimatorStateInfo stateInfoCardState;
    bool firstCardTouch = false;
    bool started = false;

    // Before the first frame: its animator and locator (once).
    void Start() override;
    // Every frame: the correct animation plays once per touch.
    void Update() override;

    void SetParameters(const std::string& name, const std::string& card, const engine::AudioClipPtr& nameClip);
    // Bound to the card's touch.
    void CardTouch();
    void CardPop();
    void PlaySoundNameCard();

private:
    bool Idle();
};

}  // namespace vandoria::K5_LVN_DCC_Scripts
