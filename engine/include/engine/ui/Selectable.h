#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

// Tints of a selectable's target graphic per state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1.0f);
    Color pressedColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 1.0f);
    Color selectedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1.0f);
    Color disabledColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Base of the UI controls (Button, Toggle, Slider, InputField, Dropdown): an interactable
// flag that canvas groups can overrule, and the pointer state that picks its tint.
class Selectable : public Behaviour {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    // The tint the target graphic is drawn with in the current state.
    Color currentTint() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    // Makes this the event system's selected object.
    void Select();
    // Called by the event system when selection moves to / away from this object.
    virtual void OnSelect() { selected_ = true; }
    virtual void OnDeselect() { selected_ = false; }
    bool isSelected() const { return selected_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnDisable() override;

protected:
    // An object copy takes the settings; the copy is not pressed, hovered or selected.
    Selectable& operator=(const Selectable& o) {
        Behaviour::operator=(o);
        interactable = o.interactable;
        targetGraphic = o.targetGraphic;
        colors = o.colors;
        return *this;
    }

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
