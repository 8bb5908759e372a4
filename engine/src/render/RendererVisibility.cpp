#include "render/RendererVisibility.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"

namespace engine {

Renderer::Renderer() {
    if (Player* p = Player::TryCurrent()) p->Service<RendererVisibility>().Add(this);
}

RendererVisibility::RendererVisibility() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::EndOfFrame, [this] { Update(); });
}

RendererVisibility::~RendererVisibility() { player_->RemoveHook(hook_); }

void RendererVisibility::Update() {
    std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
    if (renderers_.empty()) return;
    std::vector<Camera*> cameras = InstanceRegistry<Camera>::Get().Active();
    std::erase_if(cameras, [](Camera* c) { return !c->isActiveAndEnabled(); });
    // Indices first: a behaviour told of a change may make or destroy renderers.
    std::vector<Ref<Renderer>> changed;
    for (Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.get();
        GameObject* g = r->gameObject();
        // Nobody can tell: no behaviour to call and nobody asking.
        if (!r->asked_ && g && !g->GetComponent<Behaviour>()) continue;
        bool seen = false;
        if (r->enabled && g && g->activeInHierarchy()) {
            const Bounds b = r->bounds();
            seen = std::any_of(cameras.begin(), cameras.end(),
                               [&](Camera* c) { return c->Shows(g->layer) && c->InView(b); });
        }
        if (seen == r->visible_) continue;
        r->visible_ = seen;
        changed.push_back(ref);
    }
    for (Ref<Renderer>& ref : changed) {
        if (!ref || !ref->gameObject()) continue;
        const bool seen = ref->visible_;
        for (Behaviour* b : ref->gameObject()->GetComponents<Behaviour>()) {
            if (!b->isActiveAndEnabled()) continue;
            if (seen)
                b->OnBecameVisible();
            else
                b->OnBecameInvisible();
        }
    }
}

}  // namespace engine
