/*
 * Fades the opacity of an image, a canvas group or both through coroutines that move alpha a
 * little each frame. The fade calls look up missing parts first and then start a routine whose
 * speed comes from `milliseconds`. Group fades share one handle, so a new one replaces the one
 * running. Fading in or out switches touch handling at the start of the fade, not at its end.
 */
#include "ui/effects/FadingUI.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(FadingUI);

using engine::Mathf;

void FadingUI::FindParts() {
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void FadingUI::Awake() {
    FindParts();
    // The group wins when both parts exist: its alpha is set and the image keeps its own.
    if (canvasGroup) {
        canvasGroup->alpha = initAlpha;
        canvasGroup->blocksRaycasts = initAlpha != 0.0f;
    } else if (image) {
        image->color.a = initAlpha;
    }
}

float FadingUI::Rate() {
    // A time of 250 ms gives a rate of 4 per second. Zero or less gives a rate so high that a
    // normal frame completes the fade in one step.
    interpolatorTimming = milliseconds > 0.0f ? 1000.0f / milliseconds : 1.0e9f;
    return interpolatorTimming;
}

void FadingUI::Fade(bool show) {
    FindParts();
    if (show) {
        if (canvasGroup) FadeInGroup();
        if (image) FadeIn();
    } else {
        if (canvasGroup) FadeOutGroup();
        if (image) FadeOut();
    }
}

void FadingUI::FadeIn() {
    FindParts();
    if (image) StartCoroutine(FadeImage(true));
}

void FadingUI::FadeOut() {
    FindParts();
    if (image) StartCoroutine(FadeImage(false));
}

void FadingUI::FadeTo(float value) {
    FindParts();
    if (image) StartCoroutine(FadeImageTo(value));
}

engine::Routine FadingUI::FadeImage(bool in) {
    engine::Ref<engine::Image> img = image;
    img->raycastTarget = in;
    const float rate = Rate();
    // The routine works on its own copy of the colour and writes it back whole, so a tint set
    // elsewhere during the fade is overwritten.
    engine::Color c = img->color;
    // The image starts from its present alpha at a constant rate, so a fade in from 0.5 takes half
    // the full time.
    while (img && (in ? c.a < 1.0f : c.a > 0.0f)) {
        c.a += (in ? 1.0f : -1.0f) * engine::Time::deltaTime() * rate;
        img->color = c;
        co_await engine::Wait::Frame();
    }
}

engine::Routine FadingUI::FadeImageTo(float value) {
    engine::Ref<engine::Image> img = image;
    const float rate = Rate();
    engine::Color c = img->color;
    float q = 0.0f;
    while (img && q < 1.0f) {
        q += engine::Time::deltaTime() * rate;
        // Each frame closes the share `q` of the gap that is left, not of the whole way. From 1 to
        // 0 with `q` at 0.25, 0.5, 0.75 and 1, alpha goes 0.75, 0.375, about 0.094 and 0; the last
        // step always closes the gap.
        c.a += (value - c.a) * Mathf::Clamp01(q);
        img->color = c;
        co_await engine::Wait::Frame();
    }
}

void FadingUI::FadeInGroup() {
    FindParts();
    if (!canvasGroup) return;
    // Two group routines would write the same alpha in turn, so the old one has to stop first.
    if (groupFading.IsRunning()) StopCoroutine(groupFading);
    if (image) image->raycastTarget = true;
    canvasGroup->blocksRaycasts = true;
    groupFading = StartCoroutine(FadeGroup(1.0f));
}

void FadingUI::FadeOutGroup() {
    FindParts();
    if (!canvasGroup) return;
    if (groupFading.IsRunning()) StopCoroutine(groupFading);
    if (image) image->raycastTarget = false;
    canvasGroup->blocksRaycasts = false;
    groupFading = StartCoroutine(FadeGroup(0.0f));
}

engine::Routine FadingUI::FadeGroup(float target) {
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    const float a0 = group->alpha;
    const float rate = Rate();
    float q = 0.0f;
    while (group && q < 1.0f) {
        q += engine::Time::deltaTime() * rate;
        // Measured from the alpha at the start, so the fade takes the full time whatever the
        // distance: from 0.4 to 1, `q` at 0.5 gives 0.7.
        group->alpha = a0 + Mathf::Clamp01(q) * (target - a0);
        co_await engine::Wait::Frame();
    }
}

void FadingUI::AlphaZero() {
    FindParts();
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        if (image) image->raycastTarget = false;
        canvasGroup->blocksRaycasts = false;
    } else if (image) {
        image->color.a = 0.0f;
    }
}

void FadingUI::AlphaOne() {
    FindParts();
    if (canvasGroup)
        canvasGroup->alpha = 1.0f;
    else if (image)
        image->color.a = 1.0f;
}

}  // namespace vandoria
