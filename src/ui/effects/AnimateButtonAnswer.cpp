/*
 * Paints the button in its wrong-answer colours, then blends it back frame by frame in a
 * coroutine.
 */
#include "ui/effects/AnimateButtonAnswer.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(AnimateButtonAnswer);

using engine::Color;

void AnimateButtonAnswer::WrongAnswer() {
    // Two flashes at once would write competing colours to the same images.
    if (animationRtn.IsRunning()) StopCoroutine(animationRtn);
    animationRtn = StartCoroutine(Flash());
}

engine::Routine AnimateButtonAnswer::Flash() {
    float p = 0.0f;
    for (auto& img : buttonImages)
        if (img) img->color = wrongAnswerButtonColor;
    if (buttonText) buttonText->color = wrongAnswerTextColor;
    while (p < 1.0f) {
        // A duration of 0 or less ends the blend in one step and avoids the division.
        p += duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
        for (auto& img : buttonImages)
            if (img) img->color = Color::Lerp(wrongAnswerButtonColor, buttonColor, p);
        // The label keeps its wrong colour for the first half, then joins mid-blend: at p 0.6 it
        // is already 60% back.
        if (p > 0.5f && buttonText) buttonText->color = Color::Lerp(wrongAnswerTextColor, textColor, p);
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
