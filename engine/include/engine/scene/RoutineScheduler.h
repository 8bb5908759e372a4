#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

namespace detail {
inline constexpr uint32_t kNoRoutine = 0xFFFFFFFFu;

// One started routine, kept in the scheduler's slots and named by its slot index.
struct RoutineTask {
    std::coroutine_handle<Routine::promise_type> handle;
    Behaviour* owner = nullptr;    // null for routines without an owner
    uint64_t order = 0;            // creation order: routines due in one pass resume by it
    uint32_t generation = 0;       // grows when the slot is reused, so old handles read as ended
    uint32_t ticket = 0;           // grows at each step; queue entries of an older wait are stale
    uint32_t parent = kNoRoutine;  // the routine waiting for this one
    uint32_t child = kNoRoutine;   // the routine this one waits for
    uint32_t ownerPrev = kNoRoutine, ownerNext = kNoRoutine;  // the owner's routines, oldest first
    int64_t waitFrame = 0;
    int waitPhase = 0;
    uint64_t waitFixed = 0;
    double waitUntil = 0;
    bool alive = false;
    bool running = false;
    bool stopRequested = false;
};

// A routine's place in one of the wait queues; stale once the routine steps or ends.
struct WaitEntry {
    uint64_t order = 0;
    uint32_t slot = 0;
    uint32_t ticket = 0;
};

struct TimerEntry {
    double due = 0;
    WaitEntry entry;
};

// Operations that completed, for the next routine pass; shared with their callbacks.
struct AsyncInbox {
    std::vector<WaitEntry> done;
};
}  // namespace detail

// Runs routines for the player. Internal to the engine; behaviours use StartCoroutine.
// A waiting routine costs nothing until it is due: time waits sit in deadline heaps,
// frame, fixed-step and end-of-frame waits in lists for their pass, operations report
// their completion; only Until and While conditions are checked every frame. The routines
// due in one pass resume in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    Coroutine Start(Routine routine, Behaviour* owner);
    void Stop(uint64_t id);
    // Stops the owner's routines, oldest first; costs nothing for an owner without any.
    void StopAll(const Behaviour* owner);
    void StopEverything();
    bool IsRunning(uint64_t id) const;
    size_t Count() const { return alive_; }

    void ResumeFrame();
    void ResumeFixed();
    void ResumeEndOfFrame();

    // Used by the nested-routine awaiter.
    bool StartChild(std::coroutine_handle<Routine::promise_type> child, uint32_t parent);

private:
    enum class Pass { Frame, Fixed, End };

    uint32_t Create(std::coroutine_handle<Routine::promise_type> h, Behaviour* owner);
    void Step(uint32_t slot);
    void Kill(uint32_t slot);
    void Finish(uint32_t slot);
    void Release(uint32_t slot);
    void NoteWait(uint32_t slot);
    void Enqueue(uint32_t slot);
    bool Valid(const detail::WaitEntry& e) const;
    void Visit(const detail::WaitEntry& e, Pass pass);
    void ResumeList(std::vector<detail::WaitEntry>& queue, Pass pass);
    void Compact();
    uint64_t IdOf(uint32_t slot) const;

    std::deque<detail::RoutineTask> slots_;  // stable references while routines start
    std::vector<uint32_t> free_;             // slots to reuse
    std::vector<uint32_t> dying_;            // ended during a pass; reusable after it
    size_t alive_ = 0;
    uint64_t nextOrder_ = 1;
    int iterating_ = 0;

    std::vector<detail::WaitEntry> frameQueue_, fixedQueue_, endQueue_, polled_;
    std::vector<detail::TimerEntry> timers_, realTimers_;  // min-heaps by deadline
    std::shared_ptr<detail::AsyncInbox> inbox_;
    // The pass in progress: the candidates in order, and completions that arrive during it.
    std::vector<detail::WaitEntry> scratch_, late_, carry_;
    bool inFramePass_ = false;
    uint64_t cursor_ = 0, limit_ = 0;
};

}  // namespace engine
