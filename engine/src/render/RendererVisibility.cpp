#include "render/RendererVisibility.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"

namespace engine {

Renderer::Renderer() {
    if (Player* p = Player::TryCurrent()) p->Service<RendererVisibility>().Add(this);
}

namespace {

std::vector<Camera*> ActiveCameras() {
    std::vector<Camera*> cameras = InstanceRegistry<Camera>::Get().Active();
    std::erase_if(cameras, [](Camera* c) { return !c->isActiveAndEnabled(); });
    return cameras;
}

// World matrices during one pass over the renderers, each parent's worked out once (nothing
// moves during the pass).
// The products are Transform::localToWorldMatrix's, in its order.
class WorldMatrices {
public:
    glm::mat4 Of(const Transform* t) {
        if (auto it = known_.find(t); it != known_.end()) return it->second;
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(t->localPosition)) *
                                glm::mat4_cast(glm::quat(t->localRotation)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(t->localScale));
        const glm::mat4 m = t->parent() ? Of(t->parent()) * local : local;
        known_.emplace(t, m);
        return m;
    }

private:
    std::unordered_map<const Transform*, glm::mat4> known_;
};

// The mesh box that bounds() carries through the world matrix, for the two mesh renderers
// (exactly those classes: another may have bounds of its own); nullptr otherwise.
const Bounds* MeshBox(const Renderer& r) {
    if (typeid(r) == typeid(MeshRenderer)) {
        const MeshFilter* filter = r.GetComponent<MeshFilter>();
        return filter && filter->sharedMesh ? &filter->sharedMesh->bounds : nullptr;
    }
    if (typeid(r) == typeid(SkinnedMeshRenderer)) {
        const auto& skinned = static_cast<const SkinnedMeshRenderer&>(r);
        return skinned.sharedMesh ? &skinned.sharedMesh->bounds : nullptr;
    }
    return nullptr;
}

bool Seen(const Renderer& r, const std::vector<Camera*>& cameras, WorldMatrices* matrices = nullptr) {
    GameObject* g = r.gameObject();
    if (!r.enabled || !g || !g->activeInHierarchy() || cameras.empty()) return false;
    const Bounds* local = matrices ? MeshBox(r) : nullptr;
    const Bounds b = local ? Renderer::TransformBounds(*local, matrices->Of(r.transform())) : r.bounds();
    return std::any_of(cameras.begin(), cameras.end(), [&](Camera* c) { return c->Shows(g->layer) && c->InView(b); });
}

}  // namespace

bool Renderer::isVisible() const {
    asked_ = true;
    if (stale_) {
        visible_ = Seen(*this, ActiveCameras());
        stale_ = false;
    }
    return visible_;
}

RendererVisibility::RendererVisibility() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::EndOfFrame, [this] { Update(); });
}

RendererVisibility::~RendererVisibility() { player_->RemoveHook(hook_); }

void RendererVisibility::Update() {
    std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
    if (renderers_.empty()) return;
    const std::vector<Camera*> cameras = ActiveCameras();
    WorldMatrices matrices;
    // Indices first: a behaviour told of a change may make or destroy renderers.
    std::vector<Ref<Renderer>> changed;
    for (Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.get();
        GameObject* g = r->gameObject();
        // Nobody to tell and nobody asking: tested when asked.
        if (!r->asked_ && g && !g->GetComponent<Behaviour>()) {
            r->stale_ = true;
            continue;
        }
        r->stale_ = false;
        const bool seen = Seen(*r, cameras, &matrices);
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
