#include "engine/ui/Button.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_COPYABLE(Button);

void Button::OnPointerClick(PointerEventData& d) {
    if (d.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
