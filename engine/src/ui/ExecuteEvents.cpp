/*
 * Delivers pointer events to the behaviours of a game object, or to the nearest ancestor that can
 * take them. A behaviour's hook mask says which events it handles; MaskOf picks the bit to test
 * and Call makes the matching virtual call. ExecuteHierarchy joins the two halves: GetEventHandler
 * climbs to a handler, then Execute runs it.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
uint32_t MaskOf(ExecuteEvents::Kind k) {
    using K = ExecuteEvents::Kind;
    switch (k) {
        case K::PointerDown: return HookPointerDown;
        case K::PointerUp: return HookPointerUp;
        case K::PointerClick: return HookPointerClick;
        case K::PointerEnter: return HookPointerEnter;
        case K::PointerExit: return HookPointerExit;
        case K::BeginDrag: return HookBeginDrag;
        case K::Drag: return HookDrag;
        case K::EndDrag: return HookEndDrag;
    }
    // A kind outside the list gives an empty mask, which matches no behaviour.
    return 0;
}

void Call(Behaviour* b, PointerEventData& d, ExecuteEvents::Kind k) {
    using K = ExecuteEvents::Kind;
    switch (k) {
        case K::PointerDown: b->OnPointerDown(d); break;
        case K::PointerUp: b->OnPointerUp(d); break;
        case K::PointerClick: b->OnPointerClick(d); break;
        case K::PointerEnter: b->OnPointerEnter(d); break;
        case K::PointerExit: b->OnPointerExit(d); break;
        case K::BeginDrag: b->OnBeginDrag(d); break;
        case K::Drag: b->OnDrag(d); break;
        case K::EndDrag: b->OnEndDrag(d); break;
    }
}
}  // namespace

bool ExecuteEvents::CanHandle(const GameObject* g, Kind kind) {
    if (!g) return false;
    uint32_t m = MaskOf(kind);
    for (auto& c : g->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && (b->hookMask() & m) && b->isActiveAndEnabled())
            return true;
    return false;
}

bool ExecuteEvents::Execute(GameObject* g, PointerEventData& data, Kind kind) {
    if (!g) return false;
    uint32_t m = MaskOf(kind);
    // Copy: a handler may add or remove components.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : g->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && (b->hookMask() & m)) targets.emplace_back(b);
    bool any = false;
    for (auto& r : targets) {
        Behaviour* b = r.get();
        // Enabled state is tested here and not while collecting, since an earlier handler in the
        // same loop may have disabled or destroyed this one; such a target does not count as
        // handled.
        if (!b || !b->isActiveAndEnabled()) continue;
        Call(b, data, kind);
        any = true;
    }
    return any;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* g, Kind kind) {
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (CanHandle(t->gameObject(), kind)) return t->gameObject();
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* g, PointerEventData& data, Kind kind) {
    GameObject* h = GetEventHandler(g, kind);
    // The result of Execute is not looked at: the object found is returned either way.
    if (h) Execute(h, data, kind);
    return h;
}

}  // namespace engine
