/*
 * Works out which renderers a camera sees and tells behaviours when that changes. The constructor
 * enters a renderer in the current player's RendererVisibility, whose Update runs at the end of
 * the frame. Renderers that nobody watches are only marked stale there, and isVisible tests them
 * on demand.
 */
#include "render/RendererVisibility.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/PoseCache.h"

namespace engine {

Renderer::Renderer() {
    // A renderer made while no player is current is not listed, so Update does not reach it.
    if (Player* p = Player::TryCurrent()) p->Service<RendererVisibility>().Add(this);
}

namespace {

std::vector<Camera*> ActiveCameras() {
    std::vector<Camera*> cameras = InstanceRegistry<Camera>::Get().Active();
    std::erase_if(cameras, [](Camera* c) { return !c->isActiveAndEnabled(); });
    return cameras;
}

bool Seen(const Renderer& r, const std::vector<Camera*>& cameras) {
    GameObject* g = r.gameObject();
    // The cheap tests come first: a disabled renderer or an inactive object is unseen without its
    // bounds being computed.
    if (!r.enabled || !g || !g->activeInHierarchy() || cameras.empty()) return false;
    const Bounds b = r.bounds();
    return std::any_of(cameras.begin(), cameras.end(), [&](Camera* c) { return c->Shows(g->layer) && c->InView(b); });
}

}  // namespace

bool Renderer::isVisible() const {
    // From now on Update tests this renderer itself at the frame's end instead of marking it
    // stale.
    asked_ = true;
    if (stale_) {
        visible_ = Seen(*this, ActiveCameras());
        // The answer is kept, so further calls return it without testing the cameras again.
        stale_ = false;
    }
    return visible_;
}

RendererVisibility::RendererVisibility() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::EndOfFrame, [this] { Update(); });
}

// The hook's callback captures `this`, so it must not outlive the service.
RendererVisibility::~RendererVisibility() { player_->RemoveHook(hook_); }

void RendererVisibility::Update() {
    // Removing the references to destroyed renderers first is what lets the loop below use `r`
    // without a null test.
    std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
    if (renderers_.empty()) return;
    const std::vector<Camera*> cameras = ActiveCameras();
    // Indices first: a behaviour told of a change may make or destroy renderers.
    std::vector<Ref<Renderer>> changed;
    // Nothing moves while the boxes are taken: each parent's pose is worked out once.
    PoseCache poses;
    for (Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.get();
        GameObject* g = r->gameObject();
        // Nobody to tell and nobody asking: tested when asked.
        if (!r->asked_ && g && !g->GetComponent<Behaviour>()) {
            r->stale_ = true;
            continue;
        }
        r->stale_ = false;
        const bool seen = Seen(*r, cameras);
        if (seen == r->visible_) continue;
        r->visible_ = seen;
        changed.push_back(ref);
    }
    for (Ref<Renderer>& ref : changed) {
        // Tested again here because a callback for an earlier entry may have destroyed this
        // renderer.
        if (!ref || !ref->gameObject()) continue;
        const bool seen = ref->visible_;
        for (Behaviour* b : ref->gameObject()->GetComponents<Behaviour>()) {
            // Checked at each behaviour's turn, since the callback before it may have disabled it.
            if (!b->isActiveAndEnabled()) continue;
            if (seen)
                b->OnBecameVisible();
            else
                b->OnBecameInvisible();
        }
    }
}

}  // namespace engine
