#pragma once
// The answer option of multiple-choice lists: a bar with a text, a letter circle, a check
// mark and an animator. A tap, unless the owner's `onSelect` vetoes it, shows right or wrong
// by animation and a colour blend, hides the banner on a right answer and gives the hint
// hand back on a wrong one.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "ui/hints/UIHandMove.h"
#include "ui/options/Option.h"

namespace vandoria {

class OptionTextual : public Option {
public:
    engine::Ref<engine::Animator> anim;
    float colorVelocity = 2.0f;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> letterOption;
    engine::Ref<engine::Image> imageBar;
    engine::Ref<engine::Image> imageCircle;
    engine::Ref<engine::CanvasGroup> checkmark;
    engine::Color colorTextNormal = engine::Color(0.23f, 0.23f, 0.29f, 1.0f);
    engine::Color colorCorrect = engine::Color(0.0f, 0.835f, 0.576f, 1.0f);
    engine::Color colorWrong = engine::Color(1.0f, 0.392f, 0.329f, 1.0f);
    bool hideBanner = true;
    engine::Ref<engine::AudioSource> audioSource;
    float timeClipEffect = 0.0f;
    engine::Ref<UIHandMove> handHint;
    engine::Color imageBarBase, imageCircleBase, textBase;
    std::function<bool()> onSelect;
    engine::AudioClipPtr audioClip;

    // Called before the first update: the base colours recorded.
    void Start() override;

    // Bound to the option's button.
    void Touch();
    engine::Routine HideBannerCompanion();
    void ResetState();
    void SetUIOptionNormal();
    void SetUIOptionCorrect();
    void SetUIOptionIncorrect();
    engine::Routine SetUINormal();
    void PlayEffectOption();

private:
    engine::Routine GoToColor(engine::Color bg, engine::Color tx, bool ret);
    bool started_ = false;
};

}  // namespace vandoria
