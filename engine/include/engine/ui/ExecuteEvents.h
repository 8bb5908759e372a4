#pragma once
#include "engine/ui/EventSystem.h"

namespace engine {

class Behaviour;

// Sends pointer events to the behaviours of an object: those that override the matching
// hook (and are active and enabled).
struct ExecuteEvents {
    enum class Kind { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag };

    // Some behaviour of the object handles the event.
    static bool CanHandle(const GameObject* g, Kind kind);
    // Calls the hook on every handling behaviour of the object; false when none handles it.
    static bool Execute(GameObject* g, PointerEventData& data, Kind kind);
    // The object or its nearest ancestor that handles the event, or null.
    static GameObject* GetEventHandler(GameObject* g, Kind kind);
    // Execute on that object; returns it (or null).
    static GameObject* ExecuteHierarchy(GameObject* g, PointerEventData& data, Kind kind);
};

}  // namespace engine
