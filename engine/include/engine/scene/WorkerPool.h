#pragma once
// Background threads of the current player, for work that must leave the main thread.
//
//   bool taken = engine::WorkerPool::Queue([shared] { Heavy(*shared); shared->done.store(true); });
//
// Work items run in the order queued, at most `THREADS` at a time. The pool belongs to the
// player: its threads start with the first item and are joined when the player ends, after
// the items already queued have run. A work item owns what it touches (hold shared data
// in a std::shared_ptr); it never calls the engine.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/Player.h"

namespace engine {

class WorkerPool : public PlayerService {
public:
    static constexpr int THREADS = 2;

    WorkerPool() = default;
    ~WorkerPool() override;

    // Queues one work item on the current player's pool; false (nothing queued) without a
    // player, for an empty item or once the pool is shutting down.
    static bool Queue(std::function<void()> work);
    bool Enqueue(std::function<void()> work);

    // Runs what is queued, then joins the threads; later items are refused.
    void OnPlayerEnd() override;

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace engine
