#pragma once
#include "engine/math/Math.h"
#include "engine/ui/EventSystem.h"

namespace vandoria {

// The primary pointer as a widget reads it each frame, fed by the UI events of the
// widget's own rectangle: a press there, its live position, its release.
struct PrimaryPointer {
    engine::Vector2 position;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame

    void OnDown(const engine::PointerEventData& data) {
        if (pressed_) return;
        pressed_ = true;
        id_ = data.pointerId;
        down = true;
        position = data.position;
    }
    void OnUp(const engine::PointerEventData& data) {
        if (!pressed_ || data.pointerId != id_) return;
        pressed_ = false;
        up = true;
        position = data.position;
    }
    // Before the widget's step: the held pointer's present position.
    void Refresh() {
        if (!pressed_) return;
        if (const auto* data = engine::EventSystem::current().GetPointerData(id_)) position = data->position;
    }
    // After the widget's step.
    void EndFrame() { down = up = false; }
    // Whether a UI control holds the selection (a press then starts nothing).
    static bool SelectionHeld() { return engine::EventSystem::current().currentSelectedGameObject() != nullptr; }

private:
    bool pressed_ = false;
    int id_ = 0;
};

}  // namespace vandoria
