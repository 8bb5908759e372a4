#include "nav/NavTileWorker.h"

#include <algorithm>

namespace engine {

namespace {

// Tiles are built side by side on up to this many threads (leaving a core to the frame).
int ThreadCount() {
    static const int count = [] {
        const unsigned cores = std::thread::hardware_concurrency();
        return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
    }();
    return count;
}

// After its last tile a thread keeps looking for work this long, this often.
constexpr auto kLookFor = std::chrono::milliseconds(250);
constexpr auto kLookEvery = std::chrono::microseconds(500);

}  // namespace

NavTileWorker::~NavTileWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    poll_.notify_all();
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
}

bool NavTileWorker::WantWake() const { return !queue_.empty() && sleeping_ > 0 && !polling_; }

void NavTileWorker::Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob> jobs,
                           const NavTileParams& params) {
    if (jobs.empty()) return;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        for (NavTileJob& job : jobs) {
            // Not started yet: the newer job takes its place (and keeps its earlier frame).
            auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Item& i) {
                return i.generation == generation && i.job.tx == job.tx && i.job.tz == job.tz;
            });
            if (queued != queue_.end()) {
                queued->job = std::move(job);
                queued->params = params;
                continue;
            }
            const uint64_t order = nextOrder_++;
            queue_.push_back(Item{generation, frame, order, std::move(job), params});
            framesLeft_.insert(frame);
            ordersLeft_.insert(order);
        }
        const size_t wanted = std::min(static_cast<size_t>(ThreadCount()), queue_.size() + threads_.size());
        while (threads_.size() < wanted) threads_.emplace_back([this] { Run(); });
        wake = WantWake();
    }
    if (wake) wake_.notify_one();
}

void NavTileWorker::WaitFor(int64_t frame) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return Through(frame); });
}

void NavTileWorker::Publish(int64_t frame, const std::function<void()>& fn) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return Through(frame) && !busy_; });
    fn();
}

void NavTileWorker::InsertReady(std::unique_lock<std::mutex>& lock) {
    while (!busy_) {
        // Only what was asked for before everything still to build.
        const uint64_t before = ordersLeft_.empty() ? UINT64_MAX : *ordersLeft_.begin();
        auto ready = std::partition(done_.begin(), done_.end(), [before](const Done& d) { return d.order > before; });
        if (ready == done_.end()) return;
        inserting_.assign(std::make_move_iterator(ready), std::make_move_iterator(done_.end()));
        done_.erase(ready, done_.end());
        busy_ = true;
        lock.unlock();
        std::sort(inserting_.begin(), inserting_.end(),
                  [](const Done& a, const Done& b) { return a.order < b.order; });
        // One batch for each run of a generation.
        for (size_t i = 0; i < inserting_.size();) {
            const uint64_t generation = inserting_[i].generation;
            batch_.clear();
            for (; i < inserting_.size() && inserting_[i].generation == generation; ++i)
                batch_.push_back(std::move(inserting_[i].tile));
            if (inserter_) inserter_(generation, batch_);
        }
        batch_.clear();
        lock.lock();
        for (const Done& d : inserting_) framesLeft_.erase(framesLeft_.find(d.frame));
        inserting_.clear();
        busy_ = false;
        idle_.notify_all();
    }
}

bool NavTileWorker::Pending() const {
    std::lock_guard lock(mutex_);
    return !framesLeft_.empty();
}

void NavTileWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stop_) break;
        if (queue_.empty()) {
            if (!polling_ && std::chrono::steady_clock::now() - lastWork_ < kLookFor) {
                polling_ = true;
                poll_.wait_for(lock, kLookEvery);
                polling_ = false;
            } else {
                ++sleeping_;
                wake_.wait(lock);
                --sleeping_;
            }
            continue;
        }
        Item item = std::move(queue_.front());
        queue_.pop_front();
        lastWork_ = std::chrono::steady_clock::now();
        // More to build than this thread takes: a sleeping one helps.
        const bool wake = !queue_.empty() && sleeping_ > 0;
        lock.unlock();
        if (wake) wake_.notify_one();
        Done built{item.generation, item.frame, item.order, BuildNavTile(item.job, item.params)};
        lock.lock();
        done_.push_back(std::move(built));
        ordersLeft_.erase(item.order);
        InsertReady(lock);
    }
    idle_.notify_all();
}

}  // namespace engine
