/*
 * Sends mouse press, drag, release and click callbacks to scene objects. Step picks an object on
 * press and remembers it in pressed_, then sends drags and the release to that same object even if
 * the pointer has left it. Callbacks may destroy or disable things, so objects are held through
 * Ref and checked again before each send.
 */
#include "engine/input/WorldPointerEvents.h"

#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Targets are gathered before any callback runs, because a callback that changes the component
// list would disturb the loop over it.
void Send(GameObject* g, HookMask hook) {
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : g->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && (b->hookMask() & hook)) targets.emplace_back(b);
    for (auto& r : targets) {
        if (!r || !r->isActiveAndEnabled()) continue;
        if (hook == HookMouseDown)
            r->OnMouseDown();
        else if (hook == HookMouseUp)
            r->OnMouseUp();
        else if (hook == HookMouseUpAsButton)
            r->OnMouseUpAsButton();
        else
            r->OnMouseDrag();
    }
}
}  // namespace

WorldPointerEvents::WorldPointerEvents() {
    // After the UI's pointer handling (default order), so a press the UI took is seen there first.
    Player::Current().AddHook(
        FramePhase::Input, [this] { Step(); }, HookOrder::World);
}

WorldPointerEvents& WorldPointerEvents::current() { return Player::Current().Service<WorldPointerEvents>(); }

void WorldPointerEvents::Step() {
    if (!picker_) return;
    Vector3 p = Input::mousePosition();
    // The press frame sends no drag. From the next frame a drag goes out while the button is held,
    // even if the pointer rests.
    if (Input::GetMouseButtonDown(0)) {
        GameObject* hit = picker_(Vector2(p.x, p.y));
        pressed_ = hit;
        if (hit && hit->activeInHierarchy()) Send(hit, HookMouseDown);
    } else if (pressed_ && Input::GetMouseButton(0) && pressed_->activeInHierarchy()) {
        Send(pressed_.get(), HookMouseDrag);
    }
    if (Input::GetMouseButtonUp(0)) {
        Ref<GameObject> was = pressed_;
        // Cleared before the callbacks, so the press is already over whatever they do.
        pressed_ = nullptr;
        if (was && was->activeInHierarchy()) {
            Send(was.get(), HookMouseUp);
            // Released over the object it went down on: a click.
            if (was && was->activeInHierarchy() && picker_(Vector2(p.x, p.y)) == was.get())
                Send(was.get(), HookMouseUpAsButton);
        }
    }
}

}  // namespace engine
