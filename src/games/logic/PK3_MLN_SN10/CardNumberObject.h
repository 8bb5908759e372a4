#pragma once
// A number card: remembers itself as the card touched, plays its right or wrong animation
// once from idle, shows its check mark.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class CardNumberObject : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    engine::AnimatorStateInfo stateInfoCardState;
    int cardIdle = 0, cardCorrect = 0, cardIncorrect = 0;
    bool isCorrect = false;
    bool firstCardTouch = false;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::AudioSource> audioNumber;

    CardNumberObject();
    // Called before the first update: its animator.
    void Start() override;
    // Each frame: a played answer state clears its bool.
    void Update() override;

    // The card is the one touched, drawn above its siblings.
    void SetCardTouched();
    // From idle only: the right or wrong animation.
    void PlayAnimationCardTouched();
    void DisplayCheckmark();
    void HideCheckmark();
    void SetIsCorrect(bool resp) { isCorrect = resp; }
    void PlayNumberCard();
};

}  // namespace vandoria
