/*
 * Handles one answer button's touches, colours, shadows and fades, and reaches the rest of its row
 * through siblings. StartStep must run before colours change, since it records the label and
 * shadow colours that later animations return to; EnableRaycast makes sure of this before touches
 * arrive. A press hides the other buttons' shadows and announces the name, and the click then runs
 * whichever answer callback is set. The alpha fade, the overlay and the wrong-answer flash each
 * keep their own coroutine handle, so a new run replaces the earlier one of its kind.
 */
#include "ui/buttons/SimpleButton.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(SimpleButton);

using engine::Color;
using engine::Vector2;

namespace {

// The view service's two strong colours (its defaults before it exists).
Color Green() {
    return ViewManager::instance ? ViewManager::instance->greenTurquoiseStrong : Color::FromBytes(0, 190, 165);
}
Color Red() { return ViewManager::instance ? ViewManager::instance->redStrong : Color::FromBytes(249, 47, 74); }

}  // namespace

// Lowering only the HSV value keeps the hue and saturation. The default green (0, 190, 165) has
// value 0.745; darkened by 0.25 it becomes 0.495, about (0, 126, 110). A value below `darker`
// stops at 0, which is black.
Color SimpleButton::ShadowOf(const Color& face, float darker, float alpha) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(face, h, s, v);
    Color c = Color::HSVToRGB(h, s, std::max(0.0f, v - darker), false);
    c.a = alpha;
    return c;
}

void SimpleButton::Awake() {
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioSource) {
        audioSource = gameObject()->AddComponent<engine::AudioSource>();
        // Set only on a source added here; one that was already present keeps its own setting.
        audioSource->playOnAwake = false;
    }
    aspectRatioFitter = gameObject()->GetComponent<engine::AspectRatioFitter>();
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void SimpleButton::Start() {
    if (!initialized) StartStep();
}

// References that are already set are kept, so a builder may wire them beforehand. The colours are
// read from the components as they stand now, and become what FadeInButton and the wrong-answer
// flash restore.
void SimpleButton::StartStep() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!shadow) shadow = gameObject()->GetComponent<Shadow>();
    if (!roundedImage) roundedImage = gameObject()->GetComponent<engine::RoundedImage>();
    scaleAnimationsScr = gameObject()->GetComponent<AnimateScaleUpDown>();
    if (uiText) textColor = uiText->color;
    if (shadow) shadowColor = shadow->effectColor;
    initialized = true;
}

void SimpleButton::SetButtonRect(float offsetMin_x, float offsetMin_y, float offsetMax_x, float offsetMax_y,
                                 float anchorMin_x, float anchorMin_y, float anchorMax_x, float anchorMax_y) {
    // Looked up again here because CreateRow calls this while the button is still inactive,
    // without counting on Awake having filled rectTransform.
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (!rectTransform) return;
    // Anchors come first because the offsets are measured from them.
    rectTransform->SetAnchors(Vector2(anchorMin_x, anchorMin_y), Vector2(anchorMax_x, anchorMax_y));
    rectTransform->SetOffsetMin(Vector2(offsetMin_x, offsetMin_y));
    rectTransform->SetOffsetMax(Vector2(offsetMax_x, offsetMax_y));
}

void SimpleButton::ActivateButton() { gameObject()->SetActive(true); }

void SimpleButton::SetAudioClip(const engine::AudioClipPtr& clip) {
    // Kept apart from the source, which may not exist yet; PlayAudioClip assigns it again before
    // playing.
    buttonNameClip = clip;
    if (audioSource) audioSource->clip = clip;
}

void SimpleButton::SetButtonImage(const engine::SpritePtr& sprite) {
    if (image) image->sprite = sprite;
}

void SimpleButton::SetButtonText(const std::string& text) {
    if (uiText) uiText->text = text;
    // Stored even when there is no label, since the banner shows buttonName.
    buttonName = text;
}

void SimpleButton::SetSiblings(const std::vector<engine::Ref<SimpleButton>>& list) { siblings = list; }

void SimpleButton::SetFaceTouchable(bool on) {
    if (roundedImage) roundedImage->raycastTarget = on;
}

void SimpleButton::EnableRaycast() {
    if (!initialized) StartStep();
    SetFaceTouchable(true);
}

// Insets the label equally on opposite sides: x 10 and y 4 give offsets (10, 4) and (-10, -4).
void SimpleButton::SetTextMargin(float x, float y) {
    auto* rt = uiText ? dynamic_cast<engine::RectTransform*>(uiText->transform()) : nullptr;
    if (!rt) return;
    rt->SetOffsetMin(Vector2(x, y));
    rt->SetOffsetMax(Vector2(-x, -y));
}

void SimpleButton::PlayAudioClip() {
    if (!audioSource) return;
    audioSource->clip = buttonNameClip;
    audioSource->Play();
}

void SimpleButton::ScaleDown() {
    if (scaleAnimationsScr) scaleAnimationsScr->SetAnimToOrigin();
}

// The message is timed to outlast the spoken name: a 1.5 second clip gives 2.5 seconds, and no
// clip gives 1. The name is played even when there is no banner.
void SimpleButton::ShowButtonNameOnBanner() {
    auto* banner = ViewManager::instance
                       ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                       : nullptr;
    if (banner) {
        banner->PutInTop();
        banner->SetOneLineExpresion(buttonName);
        banner->ShowMessage((buttonNameClip ? buttonNameClip->length : 0.0f) + BANNER_EXTRA_SECONDS);
    }
    PlayAudioClip();
}

// ---- shadows ----------------------------------------------------------------------------

void SimpleButton::DisableShadow() {
    if (!shadow) return;
    // Lowers the top edge by half the shadow's drop, so a distance of -8 gives a top offset of -4.
    // EnableShadow puts both right and top offsets back to 0, so a button placed with other values
    // there would lose them. With an aspect fitter the rectangle is left alone.
    if (!aspectRatioFitter && rectTransform)
        rectTransform->SetOffsetMax(Vector2(0.0f, shadow->effectDistance.y / 2.0f));
    shadow->SetEnabled(false);
}

void SimpleButton::EnableShadow() {
    if (!shadow) return;
    if (!aspectRatioFitter && rectTransform) rectTransform->SetOffsetMax(Vector2(0.0f, 0.0f));
    shadow->SetEnabled(true);
}

// enabledShadowSiblings belongs to this button and remembers what it last did to the others, so a
// press followed by an enter event does the work once.
void SimpleButton::DisableShadowSiblings() {
    if (!enabledShadowSiblings) return;
    for (auto& s : siblings)
        if (s && s.get() != this) s->DisableShadow();
    enabledShadowSiblings = false;
}

void SimpleButton::EnableShadowSiblings() {
    if (enabledShadowSiblings) return;
    for (auto& s : siblings)
        if (s && s.get() != this) s->EnableShadow();
    enabledShadowSiblings = true;
}

// Unlike the shadow and fade loops, this does not skip the button itself.
void SimpleButton::DisableSiblingsClick() {
    for (auto& s : siblings)
        if (s) s->SetFaceTouchable(false);
}

// ---- touches ----------------------------------------------------------------------------

void SimpleButton::OnPointerDown(engine::PointerEventData&) {
    pointerDown = true;
    DisableShadowSiblings();
    ShowButtonNameOnBanner();
    // Only buttons with a darkening overlay show themselves as pressed; without one, their own
    // shadow stays.
    if (imageShadow) {
        OverlayTo(0.25f);
        DisableShadow();
    }
}

void SimpleButton::OnPointerUp(engine::PointerEventData&) {
    pointerDown = false;
    if (imageShadow) {
        OverlayTo(0.0f);
        EnableShadow();
    }
}

void SimpleButton::OnPointerExit(engine::PointerEventData&) {
    // Dragging off the button while pressed brings the row's shadows back, and OnPointerEnter
    // removes them again on return. OnPointerUp leaves them to this handler or to the click.
    if (pointerDown) EnableShadowSiblings();
}

void SimpleButton::OnPointerEnter(engine::PointerEventData&) {
    if (pointerDown) DisableShadowSiblings();
}

// onCorrectAnswer takes precedence when both callbacks are set. The callback runs before the
// colours and touch state change. With neither set, the click only restores the siblings' shadows.
void SimpleButton::OnPointerClick(engine::PointerEventData&) {
    if (onCorrectAnswer) {
        onCorrectAnswer();
        correctClicked = true;
        SetFaceTouchable(false);
        EnableShadowSiblings();
        DisableSiblingsClick();
        const Color green = Green();
        if (roundedImage) roundedImage->color = green;
        if (uiText) uiText->color = Color::white();
        if (shadow) shadow->effectColor = ShadowOf(green, 0.25f, 0.5f);
        if (checkmark) checkmark->SetActive(true);
    } else if (onWrongAnswer) {
        onWrongAnswer();
        // Another wrong click restarts the flash at full red instead of letting two routines write
        // the same colours.
        if (wrongAnswerAnimation) StopCoroutine(wrongAnswerAnimation);
        wrongAnswerAnimation = StartCoroutine(WrongAnswerAnimation());
    }
    if (!correctClicked) EnableShadowSiblings();
}

// The first pass writes full red before any wait, so the flash shows at once. Capping p at 1 and
// testing it after the writes guarantees a final pass with the end colours: a white face, and the
// label and shadow colours recorded by StartStep.
engine::Routine SimpleButton::WrongAnswerAnimation() {
    const Color red = Red();
    const Color redShadow = ShadowOf(red, 0.45f, 0.25f);
    float p = 0.0f;
    while (true) {
        if (roundedImage) roundedImage->color = Color::Lerp(red, Color::white(), p);
        if (uiText) uiText->color = Color::Lerp(Color::white(), textColor, p);
        if (shadow) shadow->effectColor = Color::Lerp(redShadow, shadowColor, p);
        if (p >= 1.0f) break;
        co_await engine::Wait::Frame();
        p = std::min(1.0f, p + engine::Time::deltaTime() / WRONG_SECONDS);
    }
}

// ---- fades ------------------------------------------------------------------------------

void SimpleButton::FadeInButton() {
    EnableShadow();
    AlphaTo(1.0f);
    if (uiText) uiText->color = textColor;
}

void SimpleButton::FadeOutButton(float alpha) {
    DisableShadow();
    AlphaTo(alpha);
    if (uiText) uiText->color = Color::white();
}

void SimpleButton::FadeInSiblings() {
    for (auto& s : siblings)
        if (s && s.get() != this) s->FadeInButton();
}

void SimpleButton::FadeOutSiblings(float alpha) {
    for (auto& s : siblings)
        if (s && s.get() != this) s->FadeOutButton(alpha);
}

void SimpleButton::AlphaTo(float target) {
    // Until StartStep has found the group, or when there is none, a fade changes only the shadow
    // and label.
    if (!canvasGroup) return;
    if (canvasGroupAlphaRtn) StopCoroutine(canvasGroupAlphaRtn);
    canvasGroupAlphaRtn = StartCoroutine(CanvasGroupAlpha(target));
}

void SimpleButton::OverlayTo(float target) {
    if (imageShadowAlpha) StopCoroutine(imageShadowAlpha);
    imageShadowAlpha = StartCoroutine(ImageShadowAlpha(target));
}

engine::Routine SimpleButton::CanvasGroupAlpha(float target) {
    if (!canvasGroup) co_return;
    // Starting from the present alpha lets an interrupted fade turn round smoothly; going from 0.4
    // to 1 still takes the full quarter second.
    const float from = canvasGroup->alpha;
    float p = 0.0f;
    while (canvasGroup && canvasGroup->alpha != target) {
        p = std::min(1.0f, p + engine::Time::deltaTime() / FADE_SECONDS);
        canvasGroup->alpha = engine::Mathf::Lerp(from, target, p);
        // The loop ends on exact equality, so the target is assigned outright in case
        // interpolation misses it by a rounding error.
        if (p >= 1.0f) canvasGroup->alpha = target;
        co_await engine::Wait::Frame();
    }
}

engine::Routine SimpleButton::ImageShadowAlpha(float target) {
    if (!imageShadow) co_return;
    const float from = imageShadow->color.a;
    float p = 0.0f;
    // The overlay is checked again each frame because it may go away while the routine waits.
    while (p < 1.0f && imageShadow) {
        p += engine::Time::deltaTime() / FADE_SECONDS;
        Color c = imageShadow->color;
        // Only alpha changes, so the overlay keeps its tint. p can pass 1 on the last step, which
        // relies on Lerp holding at the target.
        c.a = engine::Mathf::Lerp(from, target, p);
        imageShadow->color = c;
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
