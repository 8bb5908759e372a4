#pragma once
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <map>
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/scene/Player.h"

#include "nav/NavGeometry.h"
#include "nav/NavMeshBaker.h"
#include "nav/NavTileWorker.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

// The current player's navigation: the geometry of each baked surface, the one Detour mesh
// made from all of them, its query object, the area costs and the agents moved after
// Update. Made on first use.
class NavWorld : public PlayerService {
public:
    NavWorld();
    ~NavWorld() override;
    static NavWorld& Get();
    static NavWorld* TryGet();

    // Takes a surface's geometry and rebakes; false when the surface gave nothing.
    bool Build(NavMeshSurface* surface, NavGeometry geometry, const NavBakeSettings& settings);
    void RemoveData(NavMeshSurface* surface);
    bool hasMesh() {
        Ensure();
        return bake_ != nullptr;
    }
    // Waits for the tiles being built again and puts them into the mesh.
    void CompletePending();
    uint64_t version() const { return version_; }

    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);
    void Add(NavMeshObstacle* obstacle);
    void Remove(NavMeshObstacle* obstacle);
    // One frame of every agent.
    void UpdateAgents(float dt);
    // Places an agent on the mesh at its transform (after a bake or when it is enabled); one
    // with a path plans it again, at once or, with `planLater`, off this thread (its new
    // path comes at the start of the next frame's agent pass).
    void Place(NavMeshAgent* agent, bool planLater = false);

    // Measures the rest of an agent's path when its pass only looked a few corners ahead.
    void MeasureRest(const NavMeshAgent* agent);

    // Queries; the filter follows the area mask and the costs.
    dtQueryFilter Filter(int areaMask) const;
    dtNavMeshQuery* query() {
        Ensure();
        return bake_ ? query_.get() : nullptr;
    }
    // The polygon nearest `p` within the box of half size `extents`, with the point on it.
    dtPolyRef Nearest(const Vector3& p, const Vector3& extents, int areaMask, Vector3* onMesh);
    bool Sample(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask);
    // A polygon path from (startRef, start) toward target; the end point is set to where it ends.
    NavMeshPathStatus PlanPolys(dtPolyRef startRef, const Vector3& start, const Vector3& target, int areaMask,
                                std::vector<dtPolyRef>& polys, Vector3& end);
    bool Path(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // The length of the straight path through `polys` (the straight line when it has none).
    float StraightLength(const Vector3& start, const Vector3& end, const std::vector<dtPolyRef>& polys);
    // Logs a line once per text for this player.
    void LogOnce(const std::string& line);

    float areaCost[32];

private:
    struct QueryFree {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    struct AvoidanceFree {
        void operator()(dtObstacleAvoidanceQuery* q) const { dtFreeObstacleAvoidanceQuery(q); }
    };
    // Turns the moving agents' desired velocities aside from each other.
    void Avoid(const std::vector<NavMeshAgent*>& moving);
    std::unique_ptr<dtObstacleAvoidanceQuery, AvoidanceFree> avoidance_;
    void Rebake();
    // Surfaces that left bake on the next use, so a scene unloading bakes nothing.
    void Ensure() {
        if (dirty_) Rebake();
    }
    bool dirty_ = false;

    Player* player_;
    int hook_ = 0;
    struct Share {
        NavGeometry geometry;
        NavBakeSettings settings;
    };
    std::map<NavMeshSurface*, Share> shares_;
    std::vector<NavMeshSurface*> order_;
    std::unique_ptr<NavBake> bake_;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
    // Paths planned again on a worker thread, on the copy of the mesh the next frame reads
    // (after the tiles asked for before them are in it).
    struct Search {
        NavMeshAgent* agent = nullptr;
        uint64_t ticket = 0;
        Vector3 start, extents, target;
        int areaMask = 0;  // its filter is made on the worker, with the batch's costs
        // Planned whatever happens; else only when its corridor (`count` polygons from
        // `first` in the batch's corridors) crosses a tile taken out.
        bool replan = false;
        size_t first = 0, count = 0;
        bool kept = false;  // the answer: it was not, its corridor holds
        // The answer.
        NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
        bool started = false;  // it stands on the mesh there
        Vector3 from, end;
        std::vector<dtPolyRef> polys;
    };
    struct SearchBatch {
        int64_t frame = 0;
        float areaCost[32] = {};
        std::vector<Search> searches;
        std::vector<dtPolyRef> corridors;
        uint64_t inserts = UINT64_MAX;  // the shadow's insertions when planned (none yet: max)
    };
    std::vector<std::shared_ptr<SearchBatch>> searches_;
    std::shared_ptr<SearchBatch> spareBatch_;  // a batch taken in, kept for its room
    // The shadow copy's query: the worker plans on it (one task at a time, never while the
    // copies change places).
    std::unique_ptr<dtNavMeshQuery, QueryFree> shadowQuery_;
    uint64_t nextTicket_ = 0;
    // The tiles asked for in this frame, handed to the worker with the frame's searches.
    std::vector<NavTileJob> frameJobs_;
    std::vector<uint32_t> tileMarks_;  // by tile index: its place among the frame's jobs, plus one (0: none)
    void SubmitTiles();
    // Asks for new paths for the agents waiting for one and, when tiles are asked for in
    // this frame, those whose corridor crosses a tile they take out (found on the worker);
    // hands the worker the frame's tiles before them.
    void AskSearches();
    void RunSearches(SearchBatch& batch);
    // Gives the agents the paths planned for them by `waitFrame` (-1: all).
    void TakeSearches(int64_t waitFrame);
    uint64_t version_ = 0;       // whole bakes
    uint64_t tilesVersion_ = 0;  // tiles put in again since
    NavTileWorker worker_;
    std::vector<NavMeshAgent*> agents_;
    // Carving obstacles: the box each was last carved with (none when it is not), and how
    // long it has stood still.
    struct Carve {
        NavMeshObstacle* obstacle = nullptr;
        bool baked = false;
        Bounds bakedBox, lastBox;
        float still = 0;
    };
    std::vector<Carve> obstacles_;
    std::vector<Bounds> dirtyBoxes_;  // where carving changed since the last tiles were asked for
    void CheckObstacles(float dt);
    // The boxes the carving obstacles cut now (grown by the agent's radius).
    std::vector<NavCarveBox> CarveBoxes() const;
    NavCarveBox CarveBox(const Bounds& b) const;
    // Makes the tiles built so far the frame's (waiting for those asked for by `frame`).
    void ApplyTiles(int64_t waitFrame);
    float bakeRadius_ = 0.5f, bakeClimb_ = 0.4f;
    std::vector<std::string> logged_;
};

}  // namespace engine
