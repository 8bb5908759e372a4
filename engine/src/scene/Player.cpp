/*
 * Drives the frame. Tick advances the clock, then runs hooks, behaviour callbacks and coroutines
 * in a fixed order of phases, and leaves destruction and scene changes to the end. Behaviours and
 * scenes are managed by the PlayerCore and coroutines by the scheduler, both owned here. Hooks sit
 * in one list per phase, sorted by order, and may be added or removed while they run. RunFor and
 * RunUntil are loops around Tick.
 */
#include "engine/scene/Player.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"

#include "scene/PlayerCore.h"

namespace engine {

namespace {

double RealNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Player::Player() : routines_(std::make_unique<RoutineScheduler>()) {
    if (current_) Debug::LogWarning("A second Player replaces the current one");
    current_ = this;
    core_ = std::make_unique<detail::PlayerCore>(*this);
    Random::InitState(Random::DEFAULT_SEED);
    realStart_ = RealNow();
}

Player::~Player() {
    // Shutdown order matters: OnDestroy callbacks run while the scheduler and the services still
    // exist, and services get OnPlayerEnd before the objects are released and before any service
    // is freed by the loop below.
    core_->DestroyAll();
    routines_->StopEverything();
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) (*it)->OnPlayerEnd();
    core_->ReleaseObjects();
    while (!serviceOrder_.empty()) {
        std::unique_ptr<PlayerService> dying = std::move(serviceOrder_.back());
        serviceOrder_.pop_back();
        // The lookup entry goes first, so code run by the service's destructor cannot find the
        // dying service through services_.
        std::erase_if(services_, [&](const auto& entry) { return entry.second == dying.get(); });
        dying.reset();
    }
    services_.clear();
    core_.reset();
    if (current_ == this) current_ = nullptr;
}

void Player::NoPlayer() {
    Debug::LogError("No Player exists");
    std::abort();
}

void Player::UseRealClock(bool real) {
    realClock_ = real;
    // Keeps realtime continuous across the switch: with realtime at 5 and the clock reading 100,
    // the start becomes 95, and the next reading carries on from 5.
    realStart_ = RealNow() - clock_.realtime;
}

int Player::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    int id = nextHookId_++;
    auto& list = hooks_[static_cast<size_t>(phase)];
    // upper_bound places a new hook after those of equal order: adding order 0 to {0, 0, 10}
    // inserts it at index 2, so ties run in the order they were added.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const auto& h) { return o < h->order; });
    list.insert(at, std::make_unique<Hook>(Hook{id, order, std::move(fn)}));
    return id;
}

void Player::RemoveHook(int id) {
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h->id == id && !h->removed) {
                // Marked rather than erased, because a RunHooks further up the call stack may hold
                // a raw pointer to it. The erase happens once no run is in progress.
                h->removed = true;
                hooksRemoved_ = true;
            }
    if (hookDepth_ == 0) DropRemovedHooks();
}

void Player::DropRemovedHooks() {
    if (!hooksRemoved_) return;
    for (auto& list : hooks_) std::erase_if(list, [](const auto& h) { return h->removed; });
    hooksRemoved_ = false;
}

void Player::RunHooks(FramePhase phase) {
    // The hooks of this phase as they stand now: one may add or remove hooks. A removed hook
    // does not run (and is freed only after the run); an added one waits for the next frame.
    std::vector<Hook*> run;
    // Borrows the buffer kept from earlier runs. A nested run finds it empty and grows its own; at
    // the end the larger buffer is kept.
    run.swap(hookRun_);
    run.clear();
    for (auto& h : hooks_[static_cast<size_t>(phase)])
        if (!h->removed) run.push_back(h.get());
    ++hookDepth_;
    for (Hook* h : run)
        if (!h->removed) h->fn();
    --hookDepth_;
    run.clear();
    if (hookRun_.capacity() < run.capacity()) hookRun_.swap(run);
    if (hookDepth_ == 0) DropRemovedHooks();
}

void Player::Tick(float dt) {
    if (dt < 0) dt = 0;
    auto& c = clock_;
    c.unscaledDeltaTime = dt;
    // The frame is capped before scaling: dt 0.5 with a maximum of 0.1 and a scale of 2 gives 0.2.
    // The unscaled times take the full dt.
    c.deltaTime = std::min(dt, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    c.unscaledTime += dt;
    c.realtime = realClock_ ? RealNow() - realStart_ : c.realtime + dt;
    ++c.frameCount;

    detail::PlayerCore& core = *core_;
    c.phase = FramePhase::Input;
    RunHooks(FramePhase::Input);
    // Behaviours waiting for Start get it before the first fixed step. The second call below
    // catches those that were enabled during the steps, so they start before this frame's Update.
    core.RunStarts();
    RunFixedSteps();
    core.RunStarts();
    c.phase = FramePhase::Update;
    core.RunUpdate();
    RunHooks(FramePhase::Update);
    routines_->ResumeFrame();
    c.phase = FramePhase::LateUpdate;
    core.RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);
    core.RunOnGUI();
    c.phase = FramePhase::Web;
    RunHooks(FramePhase::Web);
    c.phase = FramePhase::EndOfFrame;
    routines_->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Objects are freed only after the frame's callbacks have run, then the scene may change, and
    // last the lists drop the null entries both have left.
    core.ProcessDestroys();
    core.ProcessSceneChange();
    core.CompactLists();
}

void Player::RunFor(float seconds, float dt) {
    // The small margin keeps rounding in the summed time from adding a frame. Needs a dt above
    // zero, since the loop ends only when Tick advances the clock.
    double end = clock_.unscaledTime + seconds - 1e-9;
    while (clock_.unscaledTime < end) Tick(dt);
}

bool Player::RunUntil(const std::function<bool()>& pred, float timeout, float dt) {
    double end = clock_.unscaledTime + timeout;
    // The predicate is tested before the timeout, so a condition that already holds returns true
    // without a tick, even with a timeout of zero.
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
    // Time left over carries to the next frame: a delta of 0.05 with a step of 0.02 runs two steps
    // and keeps 0.01. The margin lets a sum that falls just short through rounding still count as
    // a full step. A step of zero or less runs nothing.
    while (step > 0 && accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        c.inFixedStep = true;
        c.fixedTime += step;
        ++c.fixedCount;
        c.phase = FramePhase::FixedStep;
        RunHooks(FramePhase::FixedStep);
        core_->RunFixedUpdate();
        c.phase = FramePhase::AfterFixed;
        RunHooks(FramePhase::AfterFixed);
        routines_->ResumeFixed();
        c.inFixedStep = false;
    }
    c.phase = FramePhase::Input;
}

void Player::SendApplicationPause(bool paused) {
    core_->ForEachBehaviour([&](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Player::SendApplicationFocus(bool focused) {
    core_->ForEachBehaviour([&](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Player::SendApplicationQuit() {
    core_->ForEachBehaviour([&](Behaviour* b) { b->OnApplicationQuit(); });
}

AwakeBatch::AwakeBatch(Player& player) : player_(player) { detail::PlayerCore::Of(player_).BeginAwakeBatch(); }

AwakeBatch::~AwakeBatch() { detail::PlayerCore::Of(player_).EndAwakeBatch(); }

}  // namespace engine
