/*
 * Runs queued work on threads that are started as work arrives, up to THREADS of them. Enqueue,
 * Run and OnPlayerEnd share the queue and the stop flag under one mutex. Stopping refuses new
 * work, but what is already queued still runs before the threads are joined.
 */
#include "engine/scene/WorkerPool.h"

namespace engine {

WorkerPool::~WorkerPool() { OnPlayerEnd(); }

bool WorkerPool::Queue(std::function<void()> work) {
    Player* p = Player::TryCurrent();
    return p && p->Service<WorkerPool>().Enqueue(std::move(work));
}

bool WorkerPool::Enqueue(std::function<void()> work) {
    if (!work) return false;
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(work));
    // A thread more only while every one is likely busy.
    if (static_cast<int>(threads_.size()) < THREADS && queue_.size() > 0) threads_.emplace_back([this] { Run(); });
    wake_.notify_one();
    return true;
}

void WorkerPool::OnPlayerEnd() {
    {
        std::lock_guard lock(mutex_);
        // A later call, such as the destructor's, finds the threads gone and returns.
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, nothing left
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // An item that throws ends only itself.
        try {
            // The lock is released by now, so an item may queue more work itself.
            work();
        } catch (...) {
        }
    }
}

}  // namespace engine
