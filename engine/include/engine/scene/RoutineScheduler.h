#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

namespace detail {
struct RoutineTask {
    uint64_t id = 0;
    std::coroutine_handle<Routine::promise_type> handle;
    std::shared_ptr<ObjectHandle> owner;  // null for routines without an owner
    bool hasOwner = false;
    RoutineTask* parent = nullptr;  // the routine waiting for this one
    RoutineTask* child = nullptr;   // the routine this one waits for
    int64_t waitFrame = 0;
    int waitPhase = 0;
    uint64_t waitFixed = 0;
    double waitUntil = 0;
    bool running = false;
    bool dead = false;
    bool stopRequested = false;
};
}  // namespace detail

// Runs routines for the player. Internal to the engine; behaviours use StartCoroutine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    Coroutine Start(Routine routine, Behaviour* owner);
    void Stop(uint64_t id);
    void StopAll(const Behaviour* owner);
    void StopEverything();
    bool IsRunning(uint64_t id) const;
    size_t Count() const;

    void ResumeFrame();
    void ResumeFixed();
    void ResumeEndOfFrame();

    // Used by the nested-routine awaiter.
    bool StartChild(std::coroutine_handle<Routine::promise_type> child, detail::RoutineTask* parent);

private:
    detail::RoutineTask* Create(std::coroutine_handle<Routine::promise_type> h,
                                const std::shared_ptr<ObjectHandle>& owner, bool hasOwner);
    void Step(detail::RoutineTask* t);
    void Kill(detail::RoutineTask* t);
    void Finish(detail::RoutineTask* t);
    void NoteWait(detail::RoutineTask* t);
    bool Ready(detail::RoutineTask* t, int pass);
    void Resume(int pass);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    std::unordered_map<uint64_t, detail::RoutineTask*> byId_;
    uint64_t nextId_ = 1;
    int iterating_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
