/*
 * Turns pointer events and the event system's selection into one visual state and a tint for it.
 * The pointer handlers record flags, and a left press on an interactable control also asks the
 * event system for selection. State and tint are worked out from the flags at each query, so a
 * change of interactability shows without any further update.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroupRules::Interactable(gameObject()); }

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted. Moving off a held control ends Pressed, and moving back restores it, because
// leaving does not clear pointerDown_.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::currentTint() const {
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::Select() { EventSystem::current().SetSelectedGameObject(gameObject()); }

void Selectable::OnPointerDown(PointerEventData& d) {
    if (d.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& d) {
    if (d.button != InputButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

// Clears both flags so that a control enabled again does not come back looking hovered or held.
void Selectable::OnDisable() { pointerInside_ = pointerDown_ = false; }

}  // namespace engine
