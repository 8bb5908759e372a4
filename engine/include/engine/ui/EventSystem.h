#pragma once
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Player.h"

namespace engine {

class Camera;
class GameObject;
class GraphicRaycaster;

enum class InputButton { Left, Right, Middle };

// One UI hit: the graphic's object and where and how it was found.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    Ref<Camera> camera;  // the canvas's event camera; null for overlay
    float distance = 0.0f;
    int depth = 0;         // draw order within the root canvas (higher is on top)
    int sortingOrder = 0;  // the canvas's drawing order
    bool overlay = true;   // overlay canvases draw over camera and world canvases
    int rootOrder = 0;     // hierarchy order of the root canvas (ties between canvases)
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// State of one pointer (a finger, or a mouse button) handed to the pointer callbacks.
// Mouse pointers are -1 (left), -2 (right), -3 (middle); fingers use their fingerId.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    // The object the pointer is over (the one that got OnPointerEnter), the one that took
    // the press, the raw object under the press, the one being dragged.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects from pointerEnter up that received OnPointerEnter.
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool used = false;

    void Use() { used = true; }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.camera.get(); }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

// Optional interface of a behaviour that wants to know when a press may become its drag
// (before any movement), e.g. to stop scrolling inertia.
class DragInitializer {
public:
    virtual ~DragInitializer() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};

// Delivers pointer events to the UI. Every frame, after input and the canvases, each finger
// (or, without touches, the mouse) is raycast against the graphics of every canvas that has
// an enabled GraphicRaycaster, topmost first (overlay canvases, then sorting order, then
// draw order: later siblings on top). The hit object, or the nearest ancestor that handles
// the event, gets OnPointerEnter/Exit, OnPointerDown/Up/Click and OnBeginDrag/OnDrag/
// OnEndDrag. A press that moves `pixelDragThreshold` pixels becomes a drag; the press then
// gets OnPointerUp and no click.
class EventSystem : public PlayerService {
public:
    int pixelDragThreshold = 10;
    // Off: no pointer is processed (the presenter's "input blocked").
    bool sendPointerEvents = true;

    EventSystem();
    static EventSystem& current();

    // The pointer (fingerId, or -1 for the mouse) is over a UI object. A finger keeps its
    // answer through the frame in which it lifts.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every UI hit under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // The live data of a pointer, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the previous object (Selectable::OnDeselect) and selects this one.
    void SetSelectedGameObject(GameObject* g);

private:
    void Process();
    void ProcessTouches();
    void ProcessMouse();
    PointerEventData& Data(int id);
    void Raycast(PointerEventData& d);
    void Press(PointerEventData& d);
    void Release(PointerEventData& d, bool exitAfter);
    void Move(PointerEventData& d);
    void Drag(PointerEventData& d);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);

    std::map<int, PointerEventData> pointers_;
    std::vector<int> lifted_;
    Ref<GameObject> selected_;
};

}  // namespace engine
