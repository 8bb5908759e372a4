/*
 * Turns the frame's touch or mouse state into pointer events on UI objects. Process runs in the
 * Input phase; for each pointer it first updates position and raycast hit, and then the press,
 * release, hover and drag steps read them from that pointer's PointerEventData. These records live
 * in pointers_ between frames, under the finger id for touches and under ids counting down from -1
 * for mouse buttons. Handlers may destroy objects at any step, so the records hold Refs that are
 * tested again between events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/input/InputDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"

namespace engine {

using K = ExecuteEvents::Kind;

EventSystem::EventSystem() {
    CanvasUpdater::Get();  // its Layout-order hook makes canvases current before the raycasts
    Player::Current().AddHook(FramePhase::Input, [this] { Process(); });
}

EventSystem& EventSystem::current() { return Player::Current().Service<EventSystem>(); }

// Creates the record on first use. ProcessMouse holds the reference for the left button while it
// asks for the others, so pointers_ must be a container whose references survive an insertion.
PointerEventData& EventSystem::Data(int id) {
    auto it = pointers_.find(id);
    if (it != pointers_.end()) return it->second;
    PointerEventData& d = pointers_[id];
    d.pointerId = id;
    return d;
}

const PointerEventData* EventSystem::GetPointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* d = GetPointerData(id);
    return d && d->pointerCurrentRaycast.isValid();
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    std::map<const Canvas*, int> rootOrder;
    // Numbers the roots 0, 1, 2 in registry order. The sort below uses the number to put a later
    // root in front of an earlier one with the same sorting order.
    for (Canvas* c : InstanceRegistry<Canvas>::Get().Active())
        if (c->isRootCanvas()) rootOrder.emplace(c, static_cast<int>(rootOrder.size()));
    // The caller's vector may already hold entries; the sort covers just those appended from here
    // on.
    size_t first = results.size();
    for (GraphicRaycaster* rc : InstanceRegistry<GraphicRaycaster>::Get().Active()) {
        if (!rc->isActiveAndEnabled() || !rc->canvas()) continue;
        size_t start = results.size();
        rc->Raycast(data.position, results);
        int order = rootOrder[rc->canvas()->rootCanvas()];
        for (size_t k = start; k < results.size(); ++k) results[k].rootOrder = order;
    }
    std::stable_sort(results.begin() + static_cast<long>(first), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // Front to back: overlay canvases come first, then the higher sorting
                         // order, root order and depth, and last the smaller distance. A key
                         // counts only when all before it are equal, so an overlay hit with order
                         // 0 beats a camera hit with order 5. Full ties keep the order in which
                         // they were added.
                         if (a.overlay != b.overlay) return a.overlay;
                         if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                         if (a.rootOrder != b.rootOrder) return a.rootOrder > b.rootOrder;
                         if (a.depth != b.depth) return a.depth > b.depth;
                         return a.distance < b.distance;
                     });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    PointerEventData d;
    d.position = screenPoint;
    std::vector<RaycastResult> out;
    RaycastAll(d, out);
    return out;
}

void EventSystem::SetSelectedGameObject(GameObject* g) {
    if (selected_.get() == g) return;
    Ref<GameObject> old = selected_;
    // Set before the callbacks run, so a handler that asks for the selection sees the new object,
    // and one that selects it again returns at once.
    selected_ = g;
    if (old)
        for (auto* s : old->GetComponents<Selectable>()) s->OnDeselect();
    if (g)
        for (auto* s : g->GetComponents<Selectable>()) s->OnSelect();
}

void EventSystem::Process() {
    // Records of fingers lifted in the last processed frame are dropped here and not at release,
    // so GetPointerData can still answer for them during the rest of that frame.
    for (int id : lifted_) pointers_.erase(id);
    lifted_.clear();
    if (!sendPointerEvents) return;
    auto& dev = InputDevice::Get();
    // Touches take precedence; the mouse is read only in frames without any, and not while touch
    // is driving it.
    if (!dev.touches.empty())
        ProcessTouches();
    else if (dev.mouseSeen && !dev.mouseDrivenByTouch)
        ProcessMouse();
}

void EventSystem::Raycast(PointerEventData& d) {
    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ProcessTouches() {
    // A copy, so the loop does not depend on the device's list while handlers run.
    std::vector<Touch> touches = InputDevice::Get().touches;
    for (const Touch& t : touches) {
        PointerEventData& d = Data(t.fingerId);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A new finger has no earlier position, so its delta is zero and not a jump from the
        // default one.
        if (pressed) {
            d.position = t.position;
            d.delta = Vector2::zero();
        } else {
            d.delta = t.position - d.position;
            d.position = t.position;
        }
        d.button = InputButton::Left;
        Raycast(d);
        if (pressed) {
            // Sent ahead of Press so that an object hears PointerEnter before PointerDown.
            HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get());
            Press(d);
        }
        if (released) {
            // A lifted finger no longer hovers over anything, so its exits are sent as well, and
            // Move and Drag are skipped.
            Release(d, true);
            lifted_.push_back(t.fingerId);
        } else {
            Move(d);
            Drag(d);
        }
    }
}

void EventSystem::ProcessMouse() {
    auto& dev = InputDevice::Get();
    PointerEventData& left = Data(-1);
    left.delta = dev.mousePosition - left.position;
    left.position = dev.mousePosition;
    left.button = InputButton::Left;
    // One raycast serves all the buttons; the loop copies its result from the left button's record
    // to the others.
    Raycast(left);
    const InputButton buttons[] = {InputButton::Left, InputButton::Right, InputButton::Middle};
    for (int b = 0; b < InputDevice::kMouseButtons; ++b) {
        PointerEventData& d = Data(-1 - b);
        if (b > 0) {
            d.delta = left.delta;
            d.position = left.position;
            d.pointerCurrentRaycast = left.pointerCurrentRaycast;
            d.button = buttons[b];
        }
        if (dev.mouseDown[static_cast<size_t>(b)]) Press(d);
        // Tested after the press, so a button that goes down and up within one frame still gives
        // both events. The mouse stays where it is, so no exits are sent.
        if (dev.mouseUp[static_cast<size_t>(b)]) Release(d, false);
        // Hover is tracked on the left button's record alone; otherwise each enter and exit would
        // be sent once per button.
        if (b == 0) Move(d);
        Drag(d);
    }
}

namespace {
// Moves the old press target into lastPress, which is how Press recognises a repeated click after
// Release has cleared pointerPress.
void SetPress(PointerEventData& d, GameObject* g) {
    if (d.pointerPress.get() == g) return;
    d.lastPress = d.pointerPress;
    d.pointerPress = g;
}

// Finds the nearest object, from g upwards, with an active Selectable, or null if there is none.
GameObject* SelectHandlerOf(GameObject* g) {
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        for (auto* s : t->gameObject()->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return t->gameObject();
    return nullptr;
}
}  // namespace

void EventSystem::Press(PointerEventData& d) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    d.eligibleForClick = true;
    d.delta = Vector2::zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Pressing anywhere outside the selected object clears the selection, while a press on one of
    // its children keeps it. Nothing is selected here.
    if (SelectHandlerOf(over) != selected_.get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, d, K::PointerDown);
    // An object that handles clicks but not PointerDown must still become the press target, or
    // Release would not send it a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(over, K::PointerClick);
    float now = Time::unscaledTime();
    // Has to run before SetPress, which overwrites lastPress. The gap is measured from the
    // previous press: presses on one object at 1.0 and 1.2 seconds count 1 and 2, and one at 1.6
    // starts again at 1.
    if (pressed && pressed == d.lastPress.get()) {
        d.clickCount = now - d.clickTime < 0.3f ? d.clickCount + 1 : 1;
    } else {
        d.clickCount = 1;
    }
    SetPress(d, pressed);
    d.rawPointerPress = over;
    d.clickTime = now;

    d.pointerDrag = ExecuteEvents::GetEventHandler(over, K::Drag);
    if (GameObject* drag = d.pointerDrag.get()) {
        // Targets are collected as Refs before any call, because a handler may change the
        // component list or destroy a later target.
        std::vector<Ref<Behaviour>> targets;
        for (auto& c : drag->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<DragInitializer*>(b))
                targets.emplace_back(b);
        for (auto& r : targets)
            if (r && r->isActiveAndEnabled()) dynamic_cast<DragInitializer*>(r.get())->OnInitializePotentialDrag(d);
    }
}

// Ends a press in a fixed order: PointerUp, click, EndDrag, then the exits if the pointer leaves.
void EventSystem::Release(PointerEventData& d, bool leaves) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::Execute(d.pointerPress.get(), d, K::PointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(over, K::PointerClick);
    // A click needs the pointer to come up over the same handler it went down on, without a drag
    // having taken over the press. pointerPress is tested again because the PointerUp handler may
    // have destroyed the object.
    if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute(d.pointerPress.get(), d, K::PointerClick);
    d.eligibleForClick = false;
    SetPress(d, nullptr);
    d.rawPointerPress = nullptr;
    if (d.pointerDrag && d.dragging) ExecuteEvents::Execute(d.pointerDrag.get(), d, K::EndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
    if (leaves) HandleEnterExit(d, nullptr);
}

void EventSystem::Move(PointerEventData& d) { HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::Drag(PointerEventData& d) {
    if (!d.IsPointerMoving() || !d.pointerDrag) return;
    if (!d.dragging) {
        float t = static_cast<float>(pixelDragThreshold);
        // Measures the whole way from the press point, not this frame's step, and compares squares
        // to save a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts
        // the drag.
        bool start = !d.useDragThreshold || Vector2(d.position - d.pressPosition).sqrMagnitude() >= t * t;
        if (start) {
            ExecuteEvents::Execute(d.pointerDrag.get(), d, K::BeginDrag);
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // When the drag belongs to another object than the press, as with a button inside a scrolling
    // area, the pressed object gets PointerUp and loses its click. If both are the same object,
    // the click stays possible.
    if (d.pointerPress != d.pointerDrag) {
        ExecuteEvents::Execute(d.pointerPress.get(), d, K::PointerUp);
        d.eligibleForClick = false;
        SetPress(d, nullptr);
        d.rawPointerPress = nullptr;
    }
    // Tested again, since the handlers called above may have destroyed the dragged object.
    if (d.pointerDrag) ExecuteEvents::Execute(d.pointerDrag.get(), d, K::Drag);
}

// Moves the hover from the old object to target and sends events just to the objects whose state
// changes. Going from A/B/C to A/D, C and B exit, D enters and A hears nothing.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* target) {
    if (!target || !d.pointerEnter) {
        // With no target or no previous object there is no common ancestor to keep, so everything
        // still hovered exits. The loop runs on a copy because handlers may change the list.
        auto hovered = d.hovered;
        for (auto& h : hovered)
            if (h) ExecuteEvents::Execute(h.get(), d, K::PointerExit);
        d.hovered.clear();
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == target) return;
    // Exits below the common ancestor, then enters down to the new object.
    GameObject* common = nullptr;
    for (Transform* a = d.pointerEnter ? d.pointerEnter->transform() : nullptr; a && !common; a = a->parent())
        if (target->transform()->IsChildOf(a)) common = a->gameObject();
    if (d.pointerEnter) {
        for (Transform* t = d.pointerEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
            GameObject* g = t->gameObject();
            ExecuteEvents::Execute(g, d, K::PointerExit);
            // Also drops entries whose object has been destroyed meanwhile.
            std::erase_if(d.hovered, [g](const Ref<GameObject>& h) { return h.get() == g || !h; });
        }
    }
    d.pointerEnter = target;
    std::vector<GameObject*> chain;
    for (Transform* t = target->transform(); t && t->gameObject() != common; t = t->parent())
        chain.push_back(t->gameObject());
    // The chain was built from the target upwards, so a child gets PointerEnter before its
    // parents.
    for (GameObject* g : chain) {
        // If the handler destroys its own object, the Ref turns null and the object is not
        // recorded as hovered.
        Ref<GameObject> keep(g);
        ExecuteEvents::Execute(g, d, K::PointerEnter);
        if (keep) d.hovered.emplace_back(g);
    }
}

}  // namespace engine
