/*
 * Glides an event slot to `targetPos`, swaps its button's colour sets, paints its answer looks and
 * plays its clip on a touch.
 */
#include "rewards/stories/widgets/UIOptionOrderSequence.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIOptionOrderSequence);

using engine::Color;

void UIOptionOrderSequence::Start() {
    // SetPressed may get here before the engine does; a second capture could then take the pressed
    // colours for the normal ones.
    if (started_) return;
    started_ = true;
    if (!button) return;
    normalColors = button->colors;
    pressedColors = normalColors;
    // Only the resting colour differs, so the button looks held down while untouched.
    pressedColors.normalColor = normalColors.pressedColor;
}

void UIOptionOrderSequence::FixedUpdate() {
    // From 100 units away, 60 remain after one step and 36 after two.
    transform()->localPosition = engine::Vector3::Lerp(transform()->localPosition, targetPos, 0.4f);
}

void UIOptionOrderSequence::SetPressed(bool pressed) {
    Start();
    if (button) button->colors = pressed ? pressedColors : normalColors;
}

void UIOptionOrderSequence::SetDisabled(bool disabled) {
    if (button) button->interactable = !disabled;
}

void UIOptionOrderSequence::Touch() {
    if (!audioSource || !clip) return;
    audioSource->clip = clip;
    audioSource->Play();
}

void UIOptionOrderSequence::SetNormal() {
    if (background) background->color = Color::white();
    if (text) text->color = blue;
}

void UIOptionOrderSequence::SetCorrect() {
    if (background) background->color = green;
    if (text) text->color = Color::white();
}

void UIOptionOrderSequence::SetIncorrect() {
    if (background) background->color = red;
    if (text) text->color = Color::white();
}

}  // namespace vandoria
