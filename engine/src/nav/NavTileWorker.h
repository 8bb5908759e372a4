#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "nav/NavMeshBaker.h"

namespace engine {

// Builds navigation tiles on a thread of its own. The main thread hands it batches of tile
// jobs (plain data) and takes the built tiles back to put into the mesh itself; the worker
// never touches the mesh. Batches of an older generation (the mesh was baked anew since)
// are dropped.
class NavTileWorker {
public:
    NavTileWorker() = default;
    ~NavTileWorker();
    NavTileWorker(const NavTileWorker&) = delete;
    NavTileWorker& operator=(const NavTileWorker&) = delete;

    void Submit(uint64_t generation, int64_t frame, std::vector<NavTileJob> jobs, const NavTileParams& params);
    // The tiles built for `generation` so far, in the order they were asked for.
    std::vector<NavTileBuilt> TakeDone(uint64_t generation);
    // Waits until every batch asked for by `frame` (or every batch, with -1) is built.
    void WaitFor(int64_t frame = -1);
    bool Pending() const;

private:
    struct Batch {
        uint64_t generation = 0;
        int64_t frame = 0;
        std::vector<NavTileJob> jobs;
        NavTileParams params;
    };
    struct Done {
        uint64_t generation = 0;
        NavTileBuilt tile;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Batch> queue_;
    std::vector<Done> done_;
    int64_t building_ = -2;  // frame of the batch being built; -2 when none
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
