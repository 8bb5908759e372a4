#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "nav/NavMeshBaker.h"

namespace engine {

// Builds navigation tiles on threads of its own, several tiles at once. The main thread
// hands it batches of tile jobs (plain data) and takes the built tiles back to put into the
// mesh itself; the threads never touch the mesh. Batches of an older generation (the mesh
// was baked anew since) are dropped. A tile asked for again before its build started is
// built once, with the newer job. Waking a sleeping thread costs the caller a system call,
// so while tiles keep coming one thread looks for work by itself and wakes the others.
class NavTileWorker {
public:
    NavTileWorker() = default;
    ~NavTileWorker();
    NavTileWorker(const NavTileWorker&) = delete;
    NavTileWorker& operator=(const NavTileWorker&) = delete;

    void Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob> jobs, const NavTileParams& params);
    // The tiles built for `generation` so far, in the order they were asked for (a tile asked
    // for before one still building waits for it, so a later build of a tile comes last).
    // `out` is cleared first; its room is kept from call to call.
    void TakeDone(uint64_t generation, std::vector<NavTileBuilt>& out);
    // Waits until every batch asked for by `frame` (or every batch, with -1) is built.
    void WaitFor(int64_t frame = -1);
    bool Pending() const;

private:
    struct Item {
        uint64_t generation = 0;
        int64_t frame = 0;
        uint64_t order = 0;
        NavTileJob job;
        NavTileParams params;
    };
    struct Done {
        uint64_t generation = 0;
        uint64_t order = 0;
        NavTileBuilt tile;
    };
    void Run();
    // Wakes a sleeping thread when there is work no awake thread will see soon (lock held).
    bool WantWake() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Item> queue_;
    std::vector<Done> done_;
    std::vector<Done> taken_;  // TakeDone's own, kept for its room
    std::multiset<int64_t> framesLeft_;  // frame of every item queued or building
    std::set<uint64_t> ordersLeft_;      // order of every item queued or building
    uint64_t nextOrder_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
    std::condition_variable poll_;  // the looking thread's timed wait (only stop wakes it)
    int sleeping_ = 0;              // threads in an untimed wait
    bool polling_ = false;          // one thread is looking for work by itself
    std::chrono::steady_clock::time_point lastWork_;
};

}  // namespace engine
