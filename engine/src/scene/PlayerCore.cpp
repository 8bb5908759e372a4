/*
 * Owns a player's objects and scenes and decides when behaviour callbacks run. An added behaviour
 * enters the lists for the hooks it has, is awoken and enabled if its object is active, and then
 * waits in pendingStart_ until RunStarts. Destruction runs OnDisable and OnDestroy first, detaches
 * the tree, and frees it at once or, inside a teardown, when the outermost teardown closes.
 * Callbacks may create, disable or destroy objects at nearly any point, so loops work on copies,
 * on indexes or on handles that read null after destruction.
 */
#include "scene/PlayerCore.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PoseCache.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine::detail {

namespace {
// Visits root and its descendants, depth first, parent before children; the children of an
// object are read after f ran on it. Returning false from f skips the object's children.
// Iterative, so a deep chain of parents cannot exhaust the stack.
template <class F>
void Walk(GameObject* root, F&& f) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if constexpr (std::is_same_v<decltype(f(g)), bool>) {
            if (!f(g)) continue;
        } else {
            f(g);
        }
        const auto& kids = g->transform()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}
}  // namespace

int SceneTable::IndexOf(const std::string& name) const {
    for (auto& [i, e] : byIndex)
        if (e.name == name) return i;
    return -1;
}

const SceneBuilder* SceneTable::BuilderOf(int buildIndex, const std::string& name) const {
    // An index of zero or more decides alone; the name is not tried if that index is absent. The
    // result points into the map, so a caller that may change the table must copy it.
    if (buildIndex >= 0) {
        auto it = byIndex.find(buildIndex);
        return it == byIndex.end() ? nullptr : &it->second.builder;
    }
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}

PlayerCore::PlayerCore(Player& player) : player_(player) {
    persistentScene_ = std::make_unique<SceneData>();
    persistentScene_->name = "DontDestroyOnLoad";
    persistentScene_->persistent = true;
    persistentScene_->handle = nextSceneHandle_++;
    auto first = std::make_unique<SceneData>();
    first->handle = nextSceneHandle_++;
    // An unnamed scene is active from the start, so NewObject has somewhere to put roots before a
    // scene is loaded.
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
}

PlayerCore::~PlayerCore() = default;

PlayerCore* PlayerCore::TryCurrent() {
    Player* p = Player::TryCurrent();
    return p ? &Of(*p) : nullptr;
}

void PlayerCore::TakeMovedTransforms(std::vector<Transform*>& out) {
    // The swap hands over the list and keeps the caller's buffer for the next round. Slots are
    // reset because they no longer refer to a position in movedTransforms.
    out.swap(movedTransforms);
    movedTransforms.clear();
    for (Transform* t : out) t->changeSlot_ = -1;
}

void PlayerCore::DestroyAll() {
    BeginTeardown();
    for (auto* scene : loadedScenes()) DestroyRoots(scene);
    EndTeardown();
}

void PlayerCore::DestroyRoots(SceneData* scene) {
    // Call inside a teardown: nothing is freed until it closes, so a root that an earlier callback
    // destroyed can still be read through this copy.
    std::vector<GameObject*> roots = scene->roots;  // callbacks may add roots: those stay
    for (GameObject* r : roots)
        if (!r->destroyQueued_) DestroyObjectTree(r);
}

void PlayerCore::EndTeardown() {
    if (--teardownDepth_ > 0) return;
    // Freeing runs destructors, which may destroy more: repeat until nothing is left.
    while (!detachedScenes_.empty() || !doomed_.empty()) {
        std::vector<SceneData*> scenes;
        scenes.swap(detachedScenes_);
        for (SceneData* scene : scenes) {
            // Detached roots are dropped in one pass per scene. This must come before FreeTree,
            // because the test reads the roots themselves.
            std::erase_if(scene->roots, [](GameObject* r) { return r->detached_; });
            scene->detachedRoots = 0;
        }
        std::vector<GameObject*> doomed;
        doomed.swap(doomed_);
        // Raised while freeing, so an object destroyed by a destructor joins doomed_ and is picked
        // up by the next round of the loop instead of being freed in the middle of this one.
        ++teardownDepth_;
        for (GameObject* g : doomed) FreeTree(g);
        --teardownDepth_;
    }
}

void PlayerCore::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Behaviour>> batch;
    // Swapped out so that behaviours enabled from a Start go into the fresh list and wait for the
    // next call.
    batch.swap(pendingStart_);
    for (auto& r : batch) {
        Behaviour* b = r.get();
        // A behaviour switched off and on before its first Start is queued twice; started_ turns
        // the second entry into a no-op.
        if (!b || b->started_ || b->destroyed_) continue;
        if (b->isActiveAndEnabled() && b->onEnableCalled_) {
            b->started_ = true;
            b->Start();
        } else {
            pendingStart_.push_back(r);  // waits until enabled
        }
    }
}

void PlayerCore::RunUpdateList(std::vector<Behaviour*>& list, void (Behaviour::*hook)()) {
    // By index: a hook may add behaviours (they wait for the next frame) or destroy some
    // (their entries become null).
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // Tested right before the call, so a behaviour that an earlier hook disabled is skipped in
        // the same pass. objectActive_ mirrors the owner's activeInHierarchy_ and saves looking
        // the owner up.
        if (b && b->started_ && b->enabled_ && b->objectActive_) (b->*hook)();
    }
}

void PlayerCore::AddToList(std::vector<Behaviour*>& list, int which, Behaviour* b) {
    // The behaviour remembers its position, which lets RemoveFromLists clear its entry without a
    // search.
    b->listIndex_[which] = static_cast<uint32_t>(list.size());
    list.push_back(b);
}

void PlayerCore::RemoveFromLists(Behaviour* b) {
    std::vector<Behaviour*>* lists[] = {&updateList_, &fixedList_, &lateList_, &guiList_};
    for (int k = 0; k < 4; ++k) {
        uint32_t& at = b->listIndex_[k];
        if (at == Behaviour::kNone) continue;
        auto& list = *lists[k];
        // The entry is nulled, not erased, because RunUpdateList may be walking this list by
        // index. CompactLists closes the gaps at the end of the frame.
        if (at < list.size() && list[at] == b) list[at] = nullptr;
        at = Behaviour::kNone;
        listsDirty_ = true;
    }
}

void PlayerCore::ForgetBehaviour(Behaviour* b) { RemoveFromLists(b); }

void PlayerCore::CompactLists() {
    if (!listsDirty_) return;
    std::vector<Behaviour*>* lists[] = {&updateList_, &fixedList_, &lateList_, &guiList_};
    for (int k = 0; k < 4; ++k) {
        auto& list = *lists[k];
        size_t kept = 0;
        for (Behaviour* b : list) {
            if (!b) continue;
            // Survivors shift down in order and their stored positions must follow: {a, null, c}
            // becomes {a, c}, and c moves from 2 to 1.
            b->listIndex_[k] = static_cast<uint32_t>(kept);
            list[kept++] = b;
        }
        list.resize(kept);
    }
    listsDirty_ = false;
}

void PlayerCore::RefreshActive(GameObject* root) {
    // The stack is a member reused between calls. That works because no callback runs inside the
    // loop, so it cannot be entered again while in use.
    std::vector<GameObject*>& stack = activeStack_;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        Transform* p = g->transform_->parent_;
        // An object is active only if its own flag is set and its parent is active in the
        // hierarchy. Parents are handled before children, so the parent's value is already up to
        // date.
        bool now = g->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (now == g->activeInHierarchy_) continue;  // and so is everything below
        g->activeInHierarchy_ = now;
        for (auto& comp : g->components_) comp->objectActive_ = now;
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
    }
}

GameObject* PlayerCore::NewObject(const std::string& name, Transform* parent) {
    auto owned = std::make_unique<GameObject>();
    GameObject* g = owned.get();
    g->name = name;
    // Invariant: objects_[storeIndex_] is this object. RemoveFromStore relies on it and repairs it
    // for the object it moves.
    g->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        g->scene_ = parent->gameObject()->scene_;
        g->transform_->parent_ = parent;
        PoseCache::Forget();
        g->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        // The Transform was stored before the parent was known, so its copy of the active flag has
        // to be brought in line here.
        g->transform_->objectActive_ = g->activeInHierarchy_;
        parent->children_.push_back(g->transform_);
    } else {
        g->scene_ = activeScene_;
        activeScene_->roots.push_back(g);
    }
    return g;
}

void PlayerCore::OnComponentAdded(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    // The numbers 0 to 3 must match the order of the lists array in RemoveFromLists and
    // CompactLists, which use them to index listIndex_.
    if (b->hookMask_ & HookUpdate) AddToList(updateList_, 0, b);
    if (b->hookMask_ & HookFixedUpdate) AddToList(fixedList_, 1, b);
    if (b->hookMask_ & HookLateUpdate) AddToList(lateList_, 2, b);
    if (b->hookMask_ & HookOnGUI) AddToList(guiList_, 3, b);
    if (c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
}

void PlayerCore::AwakeAndEnable(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || b->destroyed_) return;
    // Inside a batch only the handle is kept. EndAwakeBatch comes back for it, and a component
    // destroyed in the meantime then reads as null.
    if (awakeBatchDepth_ > 0) {
        pendingAwake_.push_back(b->handle());
        return;
    }
    // Awake or OnEnable may destroy the behaviour. The Ref goes null in that case and is tested
    // before the pointer is used again.
    Ref<Behaviour> alive(b);
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
    }
    if (!alive || b->destroyed_ || !b->enabled_ || b->onEnableCalled_) return;
    if (!b->gameObject()->activeInHierarchy()) return;
    // Set before the call, so a behaviour that disables itself inside OnEnable gets its matching
    // OnDisable. The flag keeps the two calls paired.
    b->onEnableCalled_ = true;
    b->OnEnable();
    if (alive && !b->started_) pendingStart_.push_back(alive);
}

void PlayerCore::EndAwakeBatch() {
    if (--awakeBatchDepth_ > 0) return;
    // The depth is zero by now, so components added by these Awake calls wake directly. The loop
    // covers handles that are still queued after a round.
    while (!pendingAwake_.empty()) {
        std::vector<std::shared_ptr<ObjectHandle>> batch;
        batch.swap(pendingAwake_);
        for (auto& h : batch) {
            auto* c = h->target ? dynamic_cast<Component*>(h->target) : nullptr;
            // Components whose object was switched off during the batch are not awoken now;
            // ActivateTree wakes them once the object becomes active.
            if (c && c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
        }
    }
}

void PlayerCore::ActivateTree(GameObject* root) {
    Walk(root, [&](GameObject* g) {
        // Reads the flag afresh, since an Awake higher up may have switched this object off.
        // Returning without a value lets the walk go on to the children.
        if (!g->activeInHierarchy()) return;
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) AwakeAndEnable(c);
    });
}

void PlayerCore::DeactivateTree(GameObject* root) {
    Walk(root, [&](GameObject* g) {
        if (g != root && !g->activeSelf_) return false;  // already inactive below
        for (size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (!b) continue;
            if (b->onEnableCalled_) {
                // Cleared before the call so that a re-entrant disable does not run OnDisable
                // twice.
                b->onEnableCalled_ = false;
                b->OnDisable();
            }
            // Deactivating the object stops its routines even for behaviours that are not enabled.
            // Disabling a single behaviour, below, leaves its routines running.
            player_.routines().StopAll(b);
        }
        return true;
    });
}

void PlayerCore::OnActiveChanged(GameObject* root, bool nowActive) {
    if (nowActive)
        ActivateTree(root);
    else
        DeactivateTree(root);
}

void PlayerCore::OnBehaviourEnabledChanged(Behaviour* b, bool nowEnabled) {
    if (!b->gameObject() || !b->gameObject()->activeInHierarchy()) return;
    if (nowEnabled) {
        AwakeAndEnable(b);
    } else if (b->onEnableCalled_) {
        b->onEnableCalled_ = false;
        b->OnDisable();
    }
}

void PlayerCore::QueueDestroy(Object* obj, float delay) {
    // Stores the handle, not the pointer, so an object freed earlier is just skipped. The due time
    // is in scaled time: at time scale 0 a delayed destroy does not come closer, while a delay of
    // zero or less is due this frame.
    destroyQueue_.push_back({obj->handle(), player_.clock().time + std::max(0.0f, delay)});
}

void PlayerCore::DestroyNow(Object* obj) {
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectTree(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->gameObject() && c->gameObject()->destroyQueued_) return;  // goes with its object
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogWarning("Destroying the transform component is not allowed");
            return;
        }
        DestroyComponent(c, true);
    }
}

void PlayerCore::ProcessDestroys() {
    if (destroyQueue_.empty()) return;
    // One teardown spans the whole queue, so detached roots are pruned and trees freed together
    // when it closes.
    BeginTeardown();
    std::vector<PendingDestroy> later;
    // The size is read again on each pass, so objects queued by an OnDestroy are handled in this
    // frame if due. The entry is copied because such a push can reallocate the queue.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        PendingDestroy d = destroyQueue_[i];
        if (!d.handle->target) continue;
        if (d.due > player_.clock().time + 1e-9) {
            later.push_back(d);
            continue;
        }
        DestroyNow(d.handle->target);
    }
    destroyQueue_.swap(later);
    EndTeardown();
}

void PlayerCore::DestroyComponent(Component* c, bool removeFromOwner) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b) {
        if (b->destroyed_) return;
        // Set before the callbacks, so destroying the same behaviour again from OnDisable or
        // OnDestroy returns at the top.
        b->destroyed_ = true;
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            b->OnDisable();
        }
        player_.routines().StopAll(b);
        // A behaviour that never ran Awake gets no OnDestroy.
        if (b->awoken_) b->OnDestroy();
        RemoveFromLists(b);
    }
    if (removeFromOwner) {
        auto& comps = c->gameObject()->components_;
        auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == c; });
        // Erasing frees the component, so this has to be the last step.
        if (it != comps.end()) comps.erase(it);
    }
}

void PlayerCore::DestroyObjectTree(GameObject* root) {
    if (root->destroyQueued_) return;
    // The whole tree is marked first: a callback that destroys a descendant, or a component of
    // one, then returns early instead of tearing it down twice.
    Walk(root, [](GameObject* g) { g->destroyQueued_ = true; });
    // OnDisable runs across the active tree before the first OnDestroy, so no object is disabled
    // after another has already been destroyed.
    if (root->activeInHierarchy()) DeactivateTree(root);
    // OnDestroy, parent before children.
    Walk(root, [&](GameObject* g) {
        for (size_t i = 0; i < g->components_.size(); ++i) DestroyComponent(g->components_[i].get(), false);
    });
    // Detach from the hierarchy.
    Transform* t = root->transform();
    if (Transform* p = t->parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
        PoseCache::Forget();
    } else if (SceneData* scene = root->scene_) {
        // Inside a teardown the root is only flagged and the scene noted once, at its first
        // detached root. EndTeardown then filters the list in one pass rather than searching it
        // per root.
        if (teardownDepth_ > 0) {
            root->detached_ = true;
            if (scene->detachedRoots++ == 0) detachedScenes_.push_back(scene);
        } else {
            auto& roots = scene->roots;
            roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
        }
    }
    listsDirty_ = true;
    if (teardownDepth_ == 0) {
        FreeTree(root);
        return;
    }
    // Freed when the teardown closes; from now on the tree reads as destroyed.
    Walk(root, [](GameObject* g) {
        // Clearing the targets makes references read null although the memory remains until
        // EndTeardown.
        g->handle()->target = nullptr;
        for (auto& c : g->components_) c->handle()->target = nullptr;
    });
    doomed_.push_back(root);
}

void PlayerCore::FreeTree(GameObject* root) {
    // Children before parents, siblings in order: the reverse of a walk that takes the last
    // child first.
    std::vector<GameObject*> order;
    // For a root A with children B and C the walk records A, C, B, and the reverse frees B, C, A.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) RemoveFromStore(*it);
}

void PlayerCore::RemoveFromStore(GameObject* g) {
    size_t i = g->storeIndex_;
    if (i >= objects_.size() || objects_[i].get() != g) return;
    std::unique_ptr<GameObject> dying = std::move(objects_[i]);
    // The last object fills the gap, so removal costs the same at any position. Its stored index
    // is updated with it.
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->storeIndex_ = i;
    }
    objects_.pop_back();
    // Destroyed after the store is consistent again, because component destructors may call back
    // into the core.
    dying.reset();
}

void PlayerCore::MoveToScene(GameObject* root, SceneData* scene) {
    if (!scene || root->scene_ == scene) return;
    bool isRoot = root->transform()->parent() == nullptr;
    // Leaves the old scene's list while scene_ still names it; the walk below overwrites it for
    // the whole tree. A child that is moved changes scene but does not become a root.
    if (isRoot && root->scene_) {
        auto& roots = root->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    Walk(root, [&](GameObject* g) { g->scene_ = scene; });
    if (isRoot) scene->roots.push_back(root);
}

void PlayerCore::SetRootMembership(GameObject* obj, bool isRoot) {
    if (!obj->scene_) return;
    auto& roots = obj->scene_->roots;
    // Erased even when it is about to be added, so an object is never listed twice. Making an
    // existing root a root again moves it to the end.
    roots.erase(std::remove(roots.begin(), roots.end(), obj), roots.end());
    if (isRoot) roots.push_back(obj);
}

void PlayerCore::ForEachBehaviour(const std::function<void(Behaviour*)>& fn) {
    // Gathered first, since the callback may create or destroy objects. Activity is tested at call
    // time, so a behaviour that an earlier call disabled is skipped.
    std::vector<Ref<Behaviour>> all;
    for (GameObject* g : AllObjects())
        for (auto& c : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
    for (auto& r : all)
        if (r && r->awoken_ && r->isActiveAndEnabled()) fn(r.get());
}

void PlayerCore::RequestSceneChange(int buildIndex, const std::string& name, std::shared_ptr<AsyncOperation> op,
                                    bool async) {
    pendingScenes_.push_back({buildIndex, name, std::move(op), async, std::max(1, asyncLoadFrames_)});
}

void PlayerCore::ProcessSceneChange() {
    if (pendingScenes_.empty()) return;
    PendingScene& p = pendingScenes_.front();
    if (p.async) {
        int total = std::max(1, asyncLoadFrames_);
        if (p.framesLeft > 0) --p.framesLeft;
        // Progress stops at 0.9 until activation: with 3 frames it reads 0.3, 0.6, 0.9. The
        // request then waits there while allowSceneActivation is false, and later requests wait
        // behind it.
        if (p.op) p.op->SetProgress(0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total));
        if (p.framesLeft > 0 || (p.op && !p.op->allowSceneActivation)) return;
    }
    // Moved out and erased first, because the builder or a callback may request another scene and
    // so reallocate the vector that p refers to.
    PendingScene done = std::move(p);
    pendingScenes_.erase(pendingScenes_.begin());
    ApplySceneChange(done.buildIndex, done.name);
    if (done.op) done.op->Complete();
}

void PlayerCore::ApplySceneChange(int buildIndex, const std::string& requested) {
    const SceneBuilder* builder = scenes.BuilderOf(buildIndex, requested);
    if (!builder) {
        Debug::LogError(buildIndex >= 0 ? "Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded"
                                        : "Scene '" + requested + "' couldn't be loaded because it is not registered");
        return;
    }
    SceneBuilder build = *builder;  // the builder may register scenes
    std::string name = buildIndex >= 0 ? scenes.byIndex.at(buildIndex).name : requested;
    BeginTeardown();
    // Only the active scene's roots go. Trees moved to the persistent scene are left alone.
    DestroyRoots(activeScene_);
    EndTeardown();
    auto scene = std::make_unique<SceneData>();
    scene->name = name;
    scene->buildIndex = buildIndex;
    scene->handle = nextSceneHandle_++;
    scene->loadedAt = player_.clock().time;
    // Made active before the builder runs, since NewObject puts objects without a parent into the
    // active scene.
    activeScene_ = scene.get();
    scenes_.push_back(std::move(scene));
    {
        // Objects built here wake when this block ends, with the scene complete, and before the
        // loaded callbacks run.
        AwakeBatch batch(player_);
        if (build) build(Scene(activeScene_));
    }
    // Works on a copy so that callbacks may add or remove entries. One removed during this loop is
    // still called this time.
    auto callbacks = sceneLoaded_;
    for (auto& [id, cb] : callbacks)
        if (cb) cb(Scene(activeScene_), LoadSceneMode::Single);
}

int PlayerCore::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb) {
    int id = nextCallbackId_++;
    sceneLoaded_.emplace_back(id, std::move(cb));
    return id;
}

void PlayerCore::RemoveSceneLoaded(int id) {
    sceneLoaded_.erase(std::remove_if(sceneLoaded_.begin(), sceneLoaded_.end(), [&](auto& p) { return p.first == id; }),
                       sceneLoaded_.end());
}

}  // namespace engine::detail
