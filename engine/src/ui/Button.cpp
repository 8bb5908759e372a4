#include "engine/ui/Button.h"

#include "engine/ui/EventSystem.h"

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
