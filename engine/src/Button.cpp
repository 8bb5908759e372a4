/*
 * Turns left clicks into onClick calls, ignoring presses while the button is inactive or not
 * interactable.
 */
#include "engine/Button.h"

#include "engine/EventSystem.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& d) {
    if (d.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
