#pragma once
// An event slot of the ordering screen: the event's text, the place a number card sits on,
// the sequence value of its right card, and the glide to its target position.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UICardOrderSequence;

class UIOptionOrderSequence : public engine::Behaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> text;
    engine::Color green = engine::Color(0.0f, 0.835f, 0.576f, 1.0f);
    engine::Color red = engine::Color(1.0f, 0.392f, 0.329f, 1.0f);
    engine::Color blue = engine::Color(0.196f, 0.459f, 0.957f, 1.0f);
    engine::Color grey = engine::Color(0.545f, 0.545f, 0.545f, 1.0f);
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> cardSlot;
    engine::Ref<UICardOrderSequence> cardOrderSequence;
    int index = 0;
    engine::Vector3 targetPos;  // local position it glides to
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr clip;
    engine::ColorBlock normalColors, pressedColors;

    // Called before the first update: the button's two colour sets taken.
    void Start() override;
    // Each physics step: 40 % of the remaining way to `targetPos`.
    void FixedUpdate() override;

    void SetPressed(bool pressed);
    void SetDisabled(bool disabled);
    // Bound to the slot's button: the event read out.
    void Touch();
    void SetNormal();
    void SetCorrect();
    void SetIncorrect();

private:
    bool started_ = false;
};

}  // namespace vandoria
