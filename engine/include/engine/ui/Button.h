#pragma once
#include "engine/core/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: onClick runs on a left click released over it, while it is active and
// interactable (canvas groups included).
class Button : public Selectable {
public:
    ~Button() override;
    Callbacks<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // What a click does, for code that presses the button directly.
    void Press();
};

}  // namespace engine
