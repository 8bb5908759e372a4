#include "engine/scene/Player.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {
Player* g_current = nullptr;

double RealNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Visits g and its descendants, depth first, parent before children.
template <class F>
void Walk(GameObject* g, F&& f) {
    f(g);
    std::vector<Transform*> kids = g->transform()->children();
    for (Transform* c : kids) Walk(c->gameObject(), f);
}
}  // namespace

Player::Player() : routines_(std::make_unique<RoutineScheduler>()) {
    if (g_current) Debug::LogWarning("A second Player replaces the current one");
    g_current = this;
    persistentScene_ = std::make_unique<detail::SceneData>();
    persistentScene_->name = "DontDestroyOnLoad";
    persistentScene_->persistent = true;
    persistentScene_->handle = nextSceneHandle_++;
    auto first = std::make_unique<detail::SceneData>();
    first->handle = nextSceneHandle_++;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
    realStart_ = RealNow();
}

Player::~Player() {
    tearingDown_ = true;
    for (auto* scene : loadedScenes()) {
        std::vector<GameObject*> roots = scene->roots;
        for (GameObject* r : roots) DestroyObjectTree(r);
    }
    routines_->StopEverything();
    WebRequest::Shutdown();
    objects_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    services_.clear();
    if (g_current == this) g_current = nullptr;
}

Player& Player::Current() {
    if (!g_current) {
        Debug::LogError("No Player exists");
        std::abort();
    }
    return *g_current;
}

Player* Player::TryCurrent() { return g_current; }

void Player::UseRealClock(bool real) {
    realClock_ = real;
    realStart_ = RealNow() - clock_.realtime;
}

int Player::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = nextCallbackId_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Player::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Player::RunHooks(FramePhase phase) {
    size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) {
            auto fn = hooks_[i].fn;  // the hook may add or remove hooks
            fn();
        }
}

void Player::Tick(float dt) {
    if (dt < 0) dt = 0;
    auto& c = clock_;
    c.unscaledDeltaTime = dt;
    c.deltaTime = std::min(dt, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    c.unscaledTime += dt;
    c.realtime = realClock_ ? RealNow() - realStart_ : c.realtime + dt;
    ++c.frameCount;

    c.phase = FramePhase::Input;
    RunHooks(FramePhase::Input);
    RunStarts();
    RunFixedSteps();
    RunStarts();
    c.phase = FramePhase::Update;
    RunUpdateList(updateList_, &Behaviour::Update);
    RunHooks(FramePhase::Update);
    routines_->ResumeFrame();
    c.phase = FramePhase::LateUpdate;
    RunUpdateList(lateList_, &Behaviour::LateUpdate);
    RunHooks(FramePhase::LateUpdate);
    c.phase = FramePhase::Web;
    WebRequest::PumpAll();
    RunHooks(FramePhase::Web);
    c.phase = FramePhase::EndOfFrame;
    routines_->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    ProcessSceneChange();
    CompactLists();
}

void Player::RunFor(float seconds, float dt) {
    double end = clock_.unscaledTime + seconds - 1e-9;
    while (clock_.unscaledTime < end) Tick(dt);
}

bool Player::RunUntil(const std::function<bool()>& pred, float timeout, float dt) {
    double end = clock_.unscaledTime + timeout;
    while (!pred()) {
        if (clock_.unscaledTime >= end) return false;
        Tick(dt);
    }
    return true;
}

void Player::RunFixedSteps() {
    auto& c = clock_;
    accumulator_ += c.deltaTime;
    const double step = c.fixedDeltaTime;
    while (step > 0 && accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        c.inFixedStep = true;
        c.fixedTime += step;
        ++c.fixedCount;
        c.phase = FramePhase::FixedStep;
        RunHooks(FramePhase::FixedStep);
        RunUpdateList(fixedList_, &Behaviour::FixedUpdate);
        c.phase = FramePhase::AfterFixed;
        RunHooks(FramePhase::AfterFixed);
        routines_->ResumeFixed();
        c.inFixedStep = false;
    }
    c.phase = FramePhase::Input;
}

void Player::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Behaviour>> batch;
    batch.swap(pendingStart_);
    for (auto& r : batch) {
        Behaviour* b = r.get();
        if (!b || b->started_ || b->destroyed_) continue;
        if (b->isActiveAndEnabled() && b->onEnableCalled_) {
            b->started_ = true;
            b->Start();
        } else {
            pendingStart_.push_back(r);  // waits until enabled
        }
    }
}

void Player::RunUpdateList(std::vector<Ref<Behaviour>>& list, void (Behaviour::*hook)()) {
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i].get();
        if (!b) {
            listsDirty_ = true;
            continue;
        }
        if (b->started_ && b->enabled_ && !b->destroyed_ && b->gameObject()->activeInHierarchy()) (b->*hook)();
    }
}

void Player::CompactLists() {
    if (!listsDirty_) return;
    auto prune = [](std::vector<Ref<Behaviour>>& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<Behaviour>& r) { return !r; }), v.end());
    };
    prune(updateList_);
    prune(fixedList_);
    prune(lateList_);
    listsDirty_ = false;
}

GameObject* Player::NewObject(const std::string& name, Transform* parent) {
    auto owned = std::make_unique<GameObject>();
    GameObject* g = owned.get();
    g->name = name;
    g->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        g->scene_ = parent->gameObject()->scene_;
        g->transform_->parent_ = parent;
        parent->children_.push_back(g->transform_);
    } else {
        g->scene_ = activeScene_;
        activeScene_->roots.push_back(g);
    }
    return g;
}

void Player::OnComponentAdded(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    if (b->hookMask_ & HookUpdate) updateList_.emplace_back(b);
    if (b->hookMask_ & HookFixedUpdate) fixedList_.emplace_back(b);
    if (b->hookMask_ & HookLateUpdate) lateList_.emplace_back(b);
    if (c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
}

void Player::AwakeAndEnable(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || b->destroyed_) return;
    if (awakeBatchDepth_ > 0) {
        pendingAwake_.push_back(b->handle());
        return;
    }
    Ref<Behaviour> alive(b);
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
    }
    if (!alive || b->destroyed_ || !b->enabled_ || b->onEnableCalled_) return;
    if (!b->gameObject()->activeInHierarchy()) return;
    b->onEnableCalled_ = true;
    b->OnEnable();
    if (alive && !b->started_) pendingStart_.push_back(alive);
}

void Player::BeginAwakeBatch() { ++awakeBatchDepth_; }

void Player::EndAwakeBatch() {
    if (--awakeBatchDepth_ > 0) return;
    while (!pendingAwake_.empty()) {
        std::vector<std::shared_ptr<ObjectHandle>> batch;
        batch.swap(pendingAwake_);
        for (auto& h : batch) {
            auto* c = h->target ? dynamic_cast<Component*>(h->target) : nullptr;
            if (c && c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
        }
    }
}

void Player::ActivateTree(GameObject* root) {
    Walk(root, [&](GameObject* g) {
        if (!g->activeInHierarchy()) return;
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) AwakeAndEnable(c);
    });
}

void Player::DeactivateTree(GameObject* root) {
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        if (g != root && !g->activeSelf_) return;  // already inactive below
        for (auto& c : g->components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b) continue;
            if (b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                b->OnDisable();
            }
            routines_->StopAll(b);
        }
        std::vector<Transform*> kids = g->transform()->children();
        for (Transform* k : kids) visit(k->gameObject());
    };
    visit(root);
}

void Player::OnActiveChanged(GameObject* root, bool nowActive) {
    if (nowActive)
        ActivateTree(root);
    else
        DeactivateTree(root);
}

void Player::OnBehaviourEnabledChanged(Behaviour* b, bool nowEnabled) {
    if (!b->gameObject() || !b->gameObject()->activeInHierarchy()) return;
    if (nowEnabled) {
        AwakeAndEnable(b);
    } else if (b->onEnableCalled_) {
        b->onEnableCalled_ = false;
        b->OnDisable();
    }
}

void Player::QueueDestroy(Object* obj, float delay) {
    destroyQueue_.push_back({obj->handle(), clock_.time + std::max(0.0f, delay)});
}

void Player::DestroyNow(Object* obj) {
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectTree(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogWarning("Destroying the transform component is not allowed");
            return;
        }
        DestroyComponent(c, true);
    }
}

void Player::ProcessDestroys() {
    if (destroyQueue_.empty()) return;
    std::vector<PendingDestroy> later;
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        PendingDestroy d = destroyQueue_[i];
        if (!d.handle->target) continue;
        if (d.due > clock_.time + 1e-9) {
            later.push_back(d);
            continue;
        }
        DestroyNow(d.handle->target);
    }
    destroyQueue_.swap(later);
}

void Player::DestroyComponent(Component* c, bool removeFromOwner) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b) {
        if (b->destroyed_) return;
        b->destroyed_ = true;
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            b->OnDisable();
        }
        routines_->StopAll(b);
        if (b->awoken_) b->OnDestroy();
        listsDirty_ = true;
    }
    if (removeFromOwner) {
        auto& comps = c->gameObject()->components_;
        auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == c; });
        if (it != comps.end()) comps.erase(it);
    }
}

void Player::DestroyObjectTree(GameObject* root) {
    if (root->destroyQueued_) return;
    Walk(root, [](GameObject* g) { g->destroyQueued_ = true; });
    if (root->activeInHierarchy()) DeactivateTree(root);
    // OnDestroy, parent before children.
    Walk(root, [&](GameObject* g) {
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) DestroyComponent(c, false);
    });
    // Detach from the hierarchy.
    Transform* t = root->transform();
    if (Transform* p = t->parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
    } else if (root->scene_) {
        auto& roots = root->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    // Free children before parents.
    std::function<void(GameObject*)> free = [&](GameObject* g) {
        std::vector<Transform*> kids = g->transform()->children_;
        for (Transform* k : kids) free(k->gameObject());
        RemoveFromStore(g);
    };
    free(root);
    listsDirty_ = true;
}

void Player::RemoveFromStore(GameObject* g) {
    size_t i = g->storeIndex_;
    if (i >= objects_.size() || objects_[i].get() != g) return;
    std::unique_ptr<GameObject> dying = std::move(objects_[i]);
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->storeIndex_ = i;
    }
    objects_.pop_back();
    dying.reset();
}

void Player::MoveToScene(GameObject* root, detail::SceneData* scene) {
    if (!scene || root->scene_ == scene) return;
    bool isRoot = root->transform()->parent() == nullptr;
    if (isRoot && root->scene_) {
        auto& roots = root->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    Walk(root, [&](GameObject* g) { g->scene_ = scene; });
    if (isRoot) scene->roots.push_back(root);
}

void Player::SetRootMembership(GameObject* obj, bool isRoot) {
    if (!obj->scene_) return;
    auto& roots = obj->scene_->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), obj), roots.end());
    if (isRoot) roots.push_back(obj);
}

std::vector<detail::SceneData*> Player::loadedScenes() { return {activeScene_, persistentScene_.get()}; }

void Player::ForEachBehaviour(const std::function<void(Behaviour*)>& fn) {
    std::vector<Ref<Behaviour>> all;
    for (GameObject* g : detail::AllObjects())
        for (auto& c : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
    for (auto& r : all)
        if (r && r->awoken_ && r->isActiveAndEnabled()) fn(r.get());
}

void Player::SendApplicationPause(bool paused) {
    ForEachBehaviour([&](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Player::SendApplicationFocus(bool focused) {
    ForEachBehaviour([&](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Player::SendApplicationQuit() {
    ForEachBehaviour([&](Behaviour* b) { b->OnApplicationQuit(); });
}

// Scene changes

void Player::RequestSceneChange(int buildIndex, std::shared_ptr<AsyncOperation> op, bool async) {
    pendingScenes_.push_back({buildIndex, std::move(op), async, std::max(1, asyncLoadFrames_)});
}

void Player::ProcessSceneChange() {
    if (pendingScenes_.empty()) return;
    PendingScene& p = pendingScenes_.front();
    if (p.async) {
        int total = std::max(1, asyncLoadFrames_);
        if (p.framesLeft > 0) --p.framesLeft;
        if (p.op) p.op->SetProgress(0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total));
        if (p.framesLeft > 0 || (p.op && !p.op->allowSceneActivation)) return;
    }
    PendingScene done = std::move(p);
    pendingScenes_.erase(pendingScenes_.begin());
    ApplySceneChange(done.buildIndex);
    if (done.op) done.op->Complete();
}

void Player::ApplySceneChange(int buildIndex) {
    std::string name = SceneRegistry::NameOf(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    std::vector<GameObject*> roots = activeScene_->roots;
    for (GameObject* r : roots) DestroyObjectTree(r);
    auto scene = std::make_unique<detail::SceneData>();
    scene->name = name;
    scene->buildIndex = buildIndex;
    scene->handle = nextSceneHandle_++;
    activeScene_ = scene.get();
    scenes_.push_back(std::move(scene));
    BeginAwakeBatch();
    SceneRegistry::Build(buildIndex, Scene(activeScene_));
    EndAwakeBatch();
    auto callbacks = sceneLoaded_;
    for (auto& [id, cb] : callbacks)
        if (cb) cb(Scene(activeScene_), LoadSceneMode::Single);
}

int Player::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb) {
    int id = nextCallbackId_++;
    sceneLoaded_.emplace_back(id, std::move(cb));
    return id;
}

void Player::RemoveSceneLoaded(int id) {
    sceneLoaded_.erase(std::remove_if(sceneLoaded_.begin(), sceneLoaded_.end(), [&](auto& p) { return p.first == id; }),
                       sceneLoaded_.end());
}

}  // namespace engine
