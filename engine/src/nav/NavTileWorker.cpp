/*
 * Runs tile jobs and tasks on up to four threads and delivers the results in the order they were
 * asked for. Submit fills queue_; Run takes an item, builds it without the lock and leaves it in
 * done_; InsertReady then inserts the tiles, or runs the tasks, whose turn has come, one thread at
 * a time. mutex_ guards the shared state, and framesLeft_ counts items from Submit until after
 * insertion, which is what WaitFor, Publish and Pending look at.
 */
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
        // stop_ changes under the lock so that no thread can test it, miss the notify and then
        // sleep through the join.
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

void NavTileWorker::QueueJobs(uint64_t generation, int64_t frame, std::vector<NavTileJob>& jobs,
                              const NavTileParams& params) {
    // The jobs of one call are of different tiles: only those queued before are looked at.
    const auto earlier = static_cast<std::ptrdiff_t>(queue_.size());
    for (NavTileJob& job : jobs) {
        // Not started yet: the newer job takes its place (and keeps its earlier frame).
        const auto first = queue_.begin();
        auto queued = std::find_if(first, first + earlier, [&](const Item& i) {
            return !i.task && i.generation == generation && i.job.tx == job.tx && i.job.tz == job.tz;
        });
        if (queued != first + earlier) {
            // The item keeps its order and its count in framesLeft_, so Left isn't called again; a
            // wait for the later frame covers the earlier one too.
            queued->job = std::move(job);
            queued->params = params;
            continue;
        }
        const uint64_t order = nextOrder_++;
        queue_.push_back(Item{generation, frame, order, std::move(job), params, {}});
        Left(frame, 1);
    }
}

void NavTileWorker::Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob> jobs,
                           const NavTileParams& params) {
    Submit(generation, frame, jobs, params, {});
}

void NavTileWorker::Submit(uint64_t generation, int64_t frame, Task task) {
    std::vector<NavTileJob> none;
    Submit(generation, frame, none, {}, std::move(task));
}

void NavTileWorker::Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob>& jobs,
                           const NavTileParams& params, Task task) {
    if (jobs.empty() && !task) return;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        QueueJobs(generation, frame, jobs, params);
        if (task) {
            const uint64_t order = nextOrder_++;
            queue_.push_back(Item{generation, frame, order, {}, {}, std::move(task)});
            Left(frame, 1);
        }
        wake = Start();
    }
    if (wake) wake_.notify_one();
}

void NavTileWorker::Prepare() {
    std::lock_guard lock(mutex_);
    while (threads_.size() < static_cast<size_t>(ThreadCount())) threads_.emplace_back([this] { Run(); });
}

bool NavTileWorker::Start() {
    // One more thread per queued item, up to the limit: with a limit of 4, 1 thread and 2 items
    // make 3.
    const size_t wanted = std::min(static_cast<size_t>(ThreadCount()), queue_.size() + threads_.size());
    while (threads_.size() < wanted) threads_.emplace_back([this] { Run(); });
    return WantWake();
}

void NavTileWorker::WaitFor(int64_t frame) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return Through(frame); });
}

void NavTileWorker::Publish(int64_t frame, const std::function<void()>& fn) {
    std::unique_lock lock(mutex_);
    // fn runs with mutex_ held, so busy_ can't be set meanwhile. For the same reason fn must not
    // call Submit, WaitFor or Pending, which lock it too.
    idle_.wait(lock, [&] { return Through(frame) && !busy_; });
    fn();
}

void NavTileWorker::InsertReady(std::unique_lock<std::mutex>& lock) {
    while (!busy_) {
        // Only what was asked for before everything still to build.
        uint64_t before = queue_.empty() ? UINT64_MAX : queue_.front().order;
        // With 5 being built, 8 first in the queue and 3, 4 and 6 done, before is 5: 3 and 4 go in
        // and 6 waits.
        for (uint64_t o : building_) before = std::min(before, o);
        auto ready = std::partition(done_.begin(), done_.end(), [before](const Done& d) { return d.order > before; });
        if (ready == done_.end()) return;
        inserting_.assign(std::make_move_iterator(ready), std::make_move_iterator(done_.end()));
        done_.erase(ready, done_.end());
        busy_ = true;
        // While busy_ is set, inserting_ and batch_ belong to this thread, so others can keep
        // building without the lock held. The outer loop then picks up what they finished
        // meanwhile.
        lock.unlock();
        std::sort(inserting_.begin(), inserting_.end(),
                  [](const Done& a, const Done& b) { return a.order < b.order; });
        // One batch for each run of a generation between tasks.
        for (size_t i = 0; i < inserting_.size();) {
            const uint64_t generation = inserting_[i].generation;
            if (inserting_[i].task) {
                inserting_[i].task(generation);
                inserting_[i].task = nullptr;
                ++i;
                continue;
            }
            batch_.clear();
            // Generations 1, 1, task, 1, 2 give the batches (1, 1), (1) and (2), with the task run
            // after the first.
            for (; i < inserting_.size() && inserting_[i].generation == generation && !inserting_[i].task; ++i)
                batch_.push_back(std::move(inserting_[i].tile));
            if (inserter_) inserter_(generation, batch_);
        }
        batch_.clear();
        lock.lock();
        for (const Done& d : inserting_) Left(d.frame, -1);
        inserting_.clear();
        busy_ = false;
        idle_.notify_all();
    }
}

void NavTileWorker::Left(int64_t frame, int count) {
    auto it = std::lower_bound(framesLeft_.begin(), framesLeft_.end(), frame,
                               [](const std::pair<int64_t, int>& f, int64_t at) { return f.first < at; });
    if (it == framesLeft_.end() || it->first != frame) it = framesLeft_.insert(it, {frame, 0});
    it->second += count;
    // Entries at zero are dropped so that the front is the oldest frame with work left, which
    // Through relies on.
    if (it->second <= 0) framesLeft_.erase(it);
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
            // One thread at most polls while the others sleep. Neither wait has a predicate,
            // because the loop tests stop_ and the queue again after a wake-up.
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
        // Noted under the same lock as the pop: otherwise the item would be in neither queue_ nor
        // building_, and later ones could be inserted ahead of it.
        building_.push_back(item.order);
        lastWork_ = std::chrono::steady_clock::now();
        // More to build than this thread takes: a sleeping one helps.
        const bool wake = !queue_.empty() && sleeping_ > 0;
        lock.unlock();
        if (wake) wake_.notify_one();
        // Braced initializers are evaluated left to right, so the task is tested before it is
        // moved from.
        Done built{item.generation, item.frame, item.order,
                   item.task ? NavTileBuilt{} : BuildNavTile(item.job, item.params), std::move(item.task)};
        lock.lock();
        done_.push_back(std::move(built));
        // Until its order leaves building_, InsertReady would hold back the finished items that
        // come after it.
        std::erase(building_, item.order);
        InsertReady(lock);
    }
    idle_.notify_all();
}

}  // namespace engine
