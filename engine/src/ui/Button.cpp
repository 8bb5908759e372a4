#include "engine/ui/Button.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_COPYABLE(Button);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Button::~Button() = default;

void Button::OnPointerClick(PointerEventData& d) {
    if (d.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
