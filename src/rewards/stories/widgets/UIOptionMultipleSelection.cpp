/*
 * Flips an option's selection on a touch and paints its plain, right and wrong looks. Touch
 * updates `selected` first and then calls the virtual SetSelected, where each form paints its
 * marker and calls `onSelect`, so the callback already reads the new state. SetNormal also clears
 * the selection, while SetCorrect and SetIncorrect change the look alone and leave `selected` as
 * it was.
 */
#include "rewards/stories/widgets/UIOptionMultipleSelection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIOptionMultipleSelection);
ENGINE_COPYABLE(UIOptionMultipleSelectionForm);
ENGINE_COPYABLE(UIOptionMultipleSelectionText);
ENGINE_COPYABLE(UIOptionMultipleSelectionImage);

using engine::Color;

namespace {
void Paint(const engine::Ref<engine::Image>& i, Color c) {
    if (i) i->color = c;
}
}  // namespace

void UIOptionMultipleSelectionForm::Touch() {
    // Checked here as well as on the button, so a direct call is ignored too.
    if (disabled) return;
    selected = !selected;
    SetSelected(selected);
}

void UIOptionMultipleSelectionForm::Disable() {
    disabled = true;
    if (button) button->interactable = false;
}

void UIOptionMultipleSelectionForm::Enable() {
    disabled = false;
    if (button) button->interactable = true;
}

void UIOptionMultipleSelectionForm::ShowMarks(bool check, bool cross) {
    if (symbol_checkmark) symbol_checkmark->gameObject()->SetActive(check);
    if (symbol_equis) symbol_equis->gameObject()->SetActive(cross);
}

// Paints from `s` and does not store it; `selected` is kept by Touch.
void UIOptionMultipleSelectionText::SetSelected(bool s) {
    Paint(ring_point, s ? green : Color::white());
    if (onSelect) onSelect();
    // `s` is not consulted, so the clip plays on deselecting as well, after `onSelect` has run.
    if (questionAudio && clip) {
        questionAudio->clip = clip;
        questionAudio->Play();
    }
}

void UIOptionMultipleSelectionText::SetNormal() {
    Paint(background, Color::white());
    Paint(ring_border, grey);
    Paint(ring_fill, Color::white());
    // White on the white fill, the point cannot be seen until it is selected.
    Paint(ring_point, Color::white());
    if (textOption) textOption->color = blue;
    ShowMarks(false, false);
    // Written directly, since going through SetSelected would call `onSelect` and start the clip.
    selected = false;
}

void UIOptionMultipleSelectionText::SetCorrect() {
    Paint(background, green);
    Paint(ring_point, green);
    Paint(ring_fill, green);
    // The border turns white to stay visible against the background, which now has the same green
    // as the fill.
    Paint(ring_border, Color::white());
    if (textOption) textOption->color = Color::white();
    ShowMarks(true, false);
}

void UIOptionMultipleSelectionText::SetIncorrect() {
    Paint(background, red);
    Paint(ring_point, red);
    Paint(ring_fill, red);
    Paint(ring_border, Color::white());
    if (textOption) textOption->color = Color::white();
    ShowMarks(false, true);
}

void UIOptionMultipleSelectionImage::SetSelected(bool s) {
    Paint(circleSelected, s ? green : grey);
    if (onSelect) onSelect();
}

void UIOptionMultipleSelectionImage::SetNormal() {
    Paint(background, Color::white());
    Paint(circleSelected, grey);
    ShowMarks(false, false);
    selected = false;
}

void UIOptionMultipleSelectionImage::SetCorrect() {
    Paint(background, green);
    Paint(circleSelected, green);
    ShowMarks(true, false);
}

void UIOptionMultipleSelectionImage::SetIncorrect() {
    Paint(background, red);
    Paint(circleSelected, red);
    ShowMarks(false, true);
}

}  // namespace vandoria
