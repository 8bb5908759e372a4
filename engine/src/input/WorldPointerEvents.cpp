#include "engine/input/WorldPointerEvents.h"

#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
void Send(GameObject* g, bool down) {
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : g->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && (b->hookMask() & (down ? HookMouseDown : HookMouseUp)))
            targets.emplace_back(b);
    for (auto& r : targets)
        if (r && r->isActiveAndEnabled()) down ? r->OnMouseDown() : r->OnMouseUp();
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
    if (Input::GetMouseButtonDown(0)) {
        GameObject* hit = picker_(Vector2(p.x, p.y));
        pressed_ = hit;
        if (hit && hit->activeInHierarchy()) Send(hit, true);
    }
    if (Input::GetMouseButtonUp(0)) {
        Ref<GameObject> was = pressed_;
        pressed_ = nullptr;
        if (was && was->activeInHierarchy()) Send(was.get(), false);
    }
}

}  // namespace engine
