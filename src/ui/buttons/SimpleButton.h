#pragma once
// The answer button of picture-and-word activities: a rounded face with a picture, a label
// and a drop shadow, one of a row of siblings of which one is right. Pressing it says its
// name and shows it on the companion banner; clicking the right one turns it green with a
// checkmark and locks the row; a wrong one flashes red and fades back.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/RatioFitter.h"

#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/Shadow.h"

namespace vandoria {

class SimpleButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> uiText;       // optional
    std::function<void()> onCorrectAnswer;  // set on the right button only
    std::function<void()> onWrongAnswer;    // set on the wrong buttons
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<SimpleButton>> siblings;  // the whole row, this one included
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool correctClicked = false;
    engine::Ref<Shadow> shadow;
    engine::Ref<AnimateScaleUpDown> scaleAnimationsScr;
    engine::Ref<engine::RoundedImage> roundedImage;
    engine::Color textColor = engine::Color::black();
    bool enabledShadowSiblings = true;
    engine::Color shadowColor = engine::Color(0, 0, 0, 0.5f);
    engine::AudioClipPtr buttonNameClip;
    std::string buttonName;
    engine::Ref<engine::AudioSource> audioSource;
    bool initialized = false;
    engine::Ref<engine::AspectRatioFitter> aspectRatioFitter;  // optional
    engine::Ref<engine::Image> imageShadow;                    // optional darkening overlay
    engine::Ref<engine::GameObject> checkmark;                 // optional
    engine::Ref<engine::Image> image;
    bool pointerDown = false;
    engine::Coroutine canvasGroupAlphaRtn, wrongAnswerAnimation, imageShadowAlpha;

    // Seconds of the fades, of the wrong-answer flash and the banner's extra time.
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float WRONG_SECONDS = 1.0f;
    static constexpr float BANNER_EXTRA_SECONDS = 1.0f;

    // Called when the component exists: an audio source when none is set, the fitter.
    void Awake() override;
    // Called before the first update: the start step, unless EnableRaycast ran it.
    void Start() override;

    // Set-up, in the order an activity calls it after creating the button.
    void SetButtonRect(float offsetMin_x, float offsetMin_y, float offsetMax_x, float offsetMax_y, float anchorMin_x,
                       float anchorMin_y, float anchorMax_x, float anchorMax_y);
    void ActivateButton();
    void SetAudioClip(const engine::AudioClipPtr& clip);
    void SetButtonImage(const engine::SpritePtr& sprite);
    void SetButtonText(const std::string& text);
    void SetSiblings(const std::vector<engine::Ref<SimpleButton>>& list);
    // The start step when it has not run, then the face takes touches.
    void EnableRaycast();

    void SetTextMargin(float x, float y);
    void PlayAudioClip();
    void ScaleDown();
    void FadeInButton();
    void FadeOutButton(float alpha);
    void FadeInSiblings();
    void FadeOutSiblings(float alpha);
    void EnableShadow();
    void DisableShadow();
    void EnableShadowSiblings();
    void DisableShadowSiblings();
    void DisableSiblingsClick();
    void ShowButtonNameOnBanner();

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnPointerClick(engine::PointerEventData&) override;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;

    // The shadow colour of a face colour: its HSV value lowered by `darker`, with `alpha`.
    static engine::Color ShadowOf(const engine::Color& face, float darker, float alpha);

private:
    void StartStep();
    void SetFaceTouchable(bool on);
    void AlphaTo(float target);
    void OverlayTo(float target);
    engine::Routine CanvasGroupAlpha(float target);
    engine::Routine ImageShadowAlpha(float target);
    engine::Routine WrongAnswerAnimation();
};

}  // namespace vandoria
