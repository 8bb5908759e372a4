#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "nav/NavMeshBaker.h"

namespace engine {

// Builds navigation tiles on threads of its own, several tiles at once, and hands them,
// in the order they were asked for, to an inserter that puts them into the mesh's shadow
// copy on one of those threads (one batch at a time; a tile asked for before one still
// building waits for it, so a later build of a tile comes last). The frame's mesh is never
// touched. A tile asked for again before its build started is built once, with the newer
// job. Waking a sleeping thread costs the caller a system call, so while tiles keep coming
// one thread looks for work by itself and wakes the others. A task runs in the same order,
// after every tile asked for before it is inserted (it may read the shadow copy).
class NavTileWorker {
public:
    using Inserter = std::function<void(uint64_t generation, std::vector<NavTileBuilt>& tiles)>;
    using Task = std::function<void(uint64_t generation)>;
    NavTileWorker() = default;
    ~NavTileWorker();
    NavTileWorker(const NavTileWorker&) = delete;
    NavTileWorker& operator=(const NavTileWorker&) = delete;

    // Set before the first Submit.
    void SetInserter(Inserter inserter) { inserter_ = std::move(inserter); }
    void Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob> jobs, const NavTileParams& params);
    // Runs `task` on a worker thread once the tiles asked for so far are in; a wait for
    // `frame` waits for it too.
    void Submit(uint64_t generation, int64_t frame, Task task);
    // Both in one go: the tiles (moved out of `jobs`, which keeps its room), then the task.
    void Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob>& jobs, const NavTileParams& params,
                Task task);
    // Waits until every batch asked for by `frame` (or every batch, with -1) is built and
    // inserted.
    void WaitFor(int64_t frame = -1);
    // WaitFor(frame), then runs `fn` while nothing is being inserted.
    void Publish(int64_t frame, const std::function<void()>& fn);
    bool Pending() const;
    // Starts the threads now (a thread started in a frame costs that frame).
    void Prepare();

private:
    struct Item {
        uint64_t generation = 0;
        int64_t frame = 0;
        uint64_t order = 0;
        NavTileJob job;
        NavTileParams params;
        Task task;  // set: nothing to build
    };
    struct Done {
        uint64_t generation = 0;
        int64_t frame = 0;
        uint64_t order = 0;
        NavTileBuilt tile;
        Task task;
    };
    // Queues tile jobs (lock held).
    void QueueJobs(uint64_t generation, int64_t frame, std::vector<NavTileJob>& jobs, const NavTileParams& params);
    // Starts threads for what is queued; whether a sleeping one should be woken (lock held).
    bool Start();
    void Run();
    // Wakes a sleeping thread when there is work no awake thread will see soon (lock held).
    bool WantWake() const;
    // Inserts the built tiles whose turn has come, unless another thread is at it (lock held).
    void InsertReady(std::unique_lock<std::mutex>& lock);
    bool Through(int64_t frame) const {
        return framesLeft_.empty() || (frame >= 0 && framesLeft_.front().first > frame);
    }
    // Items first in, first out, in one block that keeps its room once drained (and drops
    // the taken ones when they are most of it, so a queue that never drains stays bounded).
    struct Queue {
        std::vector<Item> items;
        size_t head = 0;
        bool empty() const { return head == items.size(); }
        size_t size() const { return items.size() - head; }
        Item& front() { return items[head]; }
        const Item& front() const { return items[head]; }
        std::vector<Item>::iterator begin() { return items.begin() + static_cast<std::ptrdiff_t>(head); }
        void push_back(Item item) {
            if (head >= 64 && head * 2 >= items.size()) {
                items.erase(items.begin(), begin());
                head = 0;
            }
            items.push_back(std::move(item));
        }
        void pop_front() {
            items[head] = Item{};
            if (++head == items.size()) clear();
        }
        void clear() {
            items.clear();
            head = 0;
        }
    };

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    Queue queue_;
    std::vector<Done> done_;             // built, waiting for their turn to be inserted
    std::vector<Done> inserting_;        // being inserted (kept for its room)
    std::vector<NavTileBuilt> batch_;
    bool busy_ = false;                  // a thread is inserting
    Inserter inserter_;
    // Items not inserted yet, by the frame they were asked in (in order of frame).
    std::vector<std::pair<int64_t, int>> framesLeft_;
    std::vector<uint64_t> building_;     // order of every item being built (the queue is in order)
    void Left(int64_t frame, int count);
    uint64_t nextOrder_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
    std::condition_variable poll_;  // the looking thread's timed wait (only stop wakes it)
    int sleeping_ = 0;              // threads in an untimed wait
    bool polling_ = false;          // one thread is looking for work by itself
    std::chrono::steady_clock::time_point lastWork_;
};

}  // namespace engine
