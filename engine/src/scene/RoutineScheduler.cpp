#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Player.h"

namespace engine {

using detail::RoutineTask;
using detail::WaitKind;

namespace {
enum Pass { PassFrame = 0, PassFixed = 1, PassEnd = 2 };

int PhaseRank(FramePhase p) { return static_cast<int>(p); }
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineTask* RoutineScheduler::Create(std::coroutine_handle<Routine::promise_type> h,
                                      const std::shared_ptr<ObjectHandle>& owner, bool hasOwner) {
    auto t = std::make_unique<RoutineTask>();
    t->id = nextId_++;
    t->handle = h;
    t->owner = owner;
    t->hasOwner = hasOwner;
    h.promise().task = t.get();
    RoutineTask* raw = t.get();
    byId_[raw->id] = raw;
    tasks_.push_back(std::move(t));
    return raw;
}

Coroutine RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    auto h = routine.Release();
    if (!h) return {};
    std::shared_ptr<ObjectHandle> handle = owner ? owner->handle() : nullptr;
    RoutineTask* t = Create(h, handle, owner != nullptr);
    uint64_t id = t->id;
    ++iterating_;
    Step(t);
    --iterating_;
    Compact();
    return Coroutine(id);
}

bool RoutineScheduler::StartChild(std::coroutine_handle<Routine::promise_type> child, RoutineTask* parent) {
    RoutineTask* t = Create(child, parent ? parent->owner : nullptr, parent ? parent->hasOwner : false);
    t->parent = parent;
    if (parent) parent->child = t;
    ++iterating_;
    Step(t);
    --iterating_;
    // Still running: the parent waits for it.
    bool suspended = !t->dead;
    if (!suspended && parent) parent->child = nullptr;
    return suspended;
}

void RoutineScheduler::NoteWait(RoutineTask* t) {
    const auto& c = Player::Current().clock();
    auto& w = t->handle.promise().wait;
    t->waitFrame = c.frameCount;
    t->waitPhase = PhaseRank(c.phase);
    t->waitFixed = c.fixedCount;
    if (w.kind == WaitKind::Seconds) t->waitUntil = c.time + w.amount;
    if (w.kind == WaitKind::RealSeconds) t->waitUntil = c.realtime + w.amount;
}

void RoutineScheduler::Step(RoutineTask* t) {
    if (t->dead) return;
    auto& promise = t->handle.promise();
    promise.wait = {};
    t->running = true;
    t->handle.resume();
    t->running = false;
    if (t->stopRequested) {
        Kill(t);
        return;
    }
    if (t->handle.done()) {
        Finish(t);
        return;
    }
    if (t->child && !t->child->dead) promise.wait.kind = WaitKind::Child;
    NoteWait(t);
}

void RoutineScheduler::Finish(RoutineTask* t) {
    auto& promise = t->handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
        } catch (...) {
            Debug::LogError("Routine stopped by an exception");
        }
    }
    RoutineTask* parent = t->parent;
    t->parent = nullptr;
    t->dead = true;
    t->handle.destroy();
    t->handle = {};
    byId_.erase(t->id);
    needsCompact_ = true;
    // A parent that was waiting goes on at once. (A parent still inside its own
    // await_suspend is running and picks the result up itself.)
    if (parent) {
        parent->child = nullptr;
        if (!parent->running && !parent->dead) Step(parent);
    }
}

void RoutineScheduler::Kill(RoutineTask* t) {
    if (t->dead) return;
    if (t->running) {
        t->stopRequested = true;
        return;
    }
    if (t->child) {
        RoutineTask* c = t->child;
        t->child = nullptr;
        c->parent = nullptr;
        Kill(c);
    }
    if (t->parent) {
        // A stopped child lets its parent go on next frame.
        RoutineTask* p = t->parent;
        p->child = nullptr;
        if (!p->dead) {
            p->handle.promise().wait = {WaitKind::Frame, 0.0, {}, {}};
            NoteWait(p);
        }
        t->parent = nullptr;
    }
    t->dead = true;
    auto h = t->handle;
    t->handle = {};
    byId_.erase(t->id);
    needsCompact_ = true;
    if (h) h.destroy();
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it != byId_.end()) Kill(it->second);
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (!owner) return;
    auto handle = owner->handle();
    ++iterating_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (!t->dead && t->hasOwner && t->owner == handle) Kill(t);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::StopEverything() {
    ++iterating_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        t->running = false;
        Kill(t);
    }
    --iterating_;
    Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const { return byId_.count(id) > 0; }

size_t RoutineScheduler::Count() const { return byId_.size(); }

bool RoutineScheduler::Ready(RoutineTask* t, int pass) {
    if (t->dead || t->running || t->child) return false;
    if (t->hasOwner && (!t->owner || !t->owner->target)) {
        Kill(t);
        return false;
    }
    const auto& c = Player::Current().clock();
    auto& w = t->handle.promise().wait;
    bool later = c.frameCount > t->waitFrame;
    switch (w.kind) {
        case WaitKind::FixedStep: return pass == PassFixed && c.fixedCount > t->waitFixed;
        case WaitKind::EndOfFrame:
            return pass == PassEnd && (later || t->waitPhase < PhaseRank(FramePhase::EndOfFrame));
        default: break;
    }
    if (pass != PassFrame || !later) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frame:
        case WaitKind::Child: return true;
        case WaitKind::Seconds: return c.time + 1e-9 >= t->waitUntil;
        case WaitKind::RealSeconds: return c.realtime + 1e-9 >= t->waitUntil;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::While: return !w.predicate || !w.predicate();
        case WaitKind::Async: return !w.op || w.op->isDone();
        default: return false;
    }
}

void RoutineScheduler::Resume(int pass) {
    ++iterating_;
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i].get();
        if (Ready(t, pass)) Step(t);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::ResumeFrame() { Resume(PassFrame); }
void RoutineScheduler::ResumeFixed() { Resume(PassFixed); }
void RoutineScheduler::ResumeEndOfFrame() { Resume(PassEnd); }

void RoutineScheduler::Compact() {
    if (iterating_ > 0 || !needsCompact_) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->dead; }), tasks_.end());
    needsCompact_ = false;
}

bool Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    return Player::Current().routines().StartChild(child, parent.promise().task);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return {this, child.Release()};
}

bool Coroutine::IsRunning() const {
    Player* p = Player::TryCurrent();
    return p && id_ != 0 && p->routines().IsRunning(id_);
}

}  // namespace engine
