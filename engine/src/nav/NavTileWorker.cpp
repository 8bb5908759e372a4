#include "nav/NavTileWorker.h"

namespace engine {

NavTileWorker::~NavTileWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void NavTileWorker::Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob> jobs,
                           const NavTileParams& params) {
    if (jobs.empty()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Batch{generation, frame, std::move(jobs), params});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

std::vector<NavTileBuilt> NavTileWorker::TakeDone(uint64_t generation) {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    std::vector<NavTileBuilt> out;
    for (Done& d : done)
        if (d.generation == generation) out.push_back(std::move(d.tile));
    return out;
}

void NavTileWorker::WaitFor(int64_t frame) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] {
        const bool busy = building_ != -2 && (frame < 0 || building_ <= frame);
        const bool queued = !queue_.empty() && (frame < 0 || queue_.front().frame <= frame);
        return !busy && !queued;
    });
}

bool NavTileWorker::Pending() const {
    std::lock_guard lock(mutex_);
    return building_ != -2 || !queue_.empty();
}

void NavTileWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        Batch batch = std::move(queue_.front());
        queue_.pop_front();
        building_ = batch.frame;
        lock.unlock();
        std::vector<Done> built;
        for (const NavTileJob& job : batch.jobs)
            built.push_back(Done{batch.generation, BuildNavTile(job, batch.params)});
        lock.lock();
        for (Done& d : built) done_.push_back(std::move(d));
        building_ = -2;
        idle_.notify_all();
    }
    building_ = -2;
    idle_.notify_all();
}

}  // namespace engine
