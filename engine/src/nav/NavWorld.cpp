#include "nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourObstacleAvoidance.h>
#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "nav/NavAgentState.h"

namespace engine {

namespace {

constexpr int kMaxPolys = 512;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
constexpr int kMaxCorners = 64;
// Corners an agent looks ahead in its pass; the whole rest of its path is measured when it
// is near the end or when asked for.
constexpr int kSteerCorners = 4;
// Every surface is baked for this agent type ("Humanoid").
constexpr int kBakedAgentType = 0;

}  // namespace

NavWorld::NavWorld() : player_(&Player::Current()) {
    std::fill(std::begin(areaCost), std::end(areaCost), 1.0f);
    // On a worker thread; a bake waits for every insertion before it replaces the mesh.
    worker_.SetInserter([this](uint64_t generation, std::vector<NavTileBuilt>& tiles) {
        if (generation == version_ && bake_) bake_->Insert(tiles);
    });
    hook_ = player_->AddHook(FramePhase::Update, [this] { UpdateAgents(Time::deltaTime()); });
}

NavWorld::~NavWorld() { player_->RemoveHook(hook_); }

NavWorld& NavWorld::Get() { return Player::Current().Service<NavWorld>(); }

NavWorld* NavWorld::TryGet() {
    Player* p = Player::TryCurrent();
    return p ? p->TryService<NavWorld>() : nullptr;
}

void NavWorld::LogOnce(const std::string& line) {
    if (std::find(logged_.begin(), logged_.end(), line) != logged_.end()) return;
    logged_.push_back(line);
    Debug::LogWarning(line);
}

namespace {

// Whether some triangle could be walked on: not a blocker, not degenerate, not too steep.
bool HasWalkable(const NavGeometry& g, const NavBakeSettings& s) {
    const float minUp = std::cos(std::clamp(s.slope, 0.0f, 89.0f) * Mathf::Deg2Rad);
    for (size_t t = 0; t < g.areas.size(); ++t) {
        if (g.areas[t] == 0) continue;
        const float* a = &g.vertices[static_cast<size_t>(g.triangles[t * 3]) * 3];
        const float* b = &g.vertices[static_cast<size_t>(g.triangles[t * 3 + 1]) * 3];
        const float* c = &g.vertices[static_cast<size_t>(g.triangles[t * 3 + 2]) * 3];
        const Vector3 e0(b[0] - a[0], b[1] - a[1], b[2] - a[2]), e1(c[0] - a[0], c[1] - a[1], c[2] - a[2]);
        const Vector3 n = Vector3::Cross(e0, e1);
        const float len = n.magnitude();
        if (len > 1e-8f && n.y / len >= minUp) return true;
    }
    return false;
}

}  // namespace

bool NavWorld::Build(NavMeshSurface* surface, NavGeometry geometry, const NavBakeSettings& settings) {
    if (!HasWalkable(geometry, settings)) {
        RemoveData(surface);
        return false;
    }
    if (!shares_.count(surface)) order_.push_back(surface);
    shares_[surface] = Share{std::move(geometry), settings};
    // Baked at the next use, so surfaces built one after another in a frame bake once.
    dirty_ = true;
    return true;
}

void NavWorld::RemoveData(NavMeshSurface* surface) {
    if (!shares_.erase(surface)) return;
    std::erase(order_, surface);
    dirty_ = true;
}

void NavWorld::Rebake() {
    NavGeometry all;
    NavBakeSettings settings;
    for (size_t i = 0; i < order_.size(); ++i) {
        const Share& s = shares_[order_[i]];
        if (i == 0) settings = s.settings;  // the first surface's agent
        const int base = static_cast<int>(all.vertices.size() / 3);
        all.vertices.insert(all.vertices.end(), s.geometry.vertices.begin(), s.geometry.vertices.end());
        for (int t : s.geometry.triangles) all.triangles.push_back(base + t);
        all.areas.insert(all.areas.end(), s.geometry.areas.begin(), s.geometry.areas.end());
    }
    dirty_ = false;
    bakeRadius_ = settings.radius;
    bakeClimb_ = settings.climb;
    for (Carve& c : obstacles_) {
        c.baked = c.obstacle->carving && c.obstacle->isActiveAndEnabled();
        if (c.baked) c.bakedBox = c.lastBox = c.obstacle->carvedBounds();
    }
    dirtyBoxes_.clear();
    // Jobs not handed over yet read the old tile cache too.
    frameJobs_.clear();
    // Tiles still being built read the old tile cache: let them finish, then drop them.
    worker_.WaitFor(-1);
    searches_.clear();
    query_.reset();
    shadowQuery_.reset();
    bake_.reset();
    ++version_;
    if (!all.empty()) {
        std::string error;
        bake_ = BakeNavMesh(all, settings, CarveBoxes(), &error);
        if (!bake_) Debug::LogWarning("[Nav] Bake gave no mesh: " + error);
    }
    if (bake_) {
        // A query for each copy of the mesh; they change places with the copies.
        query_.reset(dtAllocNavMeshQuery());
        shadowQuery_.reset(dtAllocNavMeshQuery());
        if (!query_ || !shadowQuery_ || dtStatusFailed(query_->init(bake_->mesh.get(), 4096)) ||
            dtStatusFailed(shadowQuery_->init(bake_->shadow.get(), 4096))) {
            query_.reset();
            shadowQuery_.reset();
            bake_.reset();
        }
    }
    tileMarks_.assign(bake_ ? static_cast<size_t>(bake_->tilesX) * static_cast<size_t>(bake_->tilesZ) : 0, 0);
    for (NavMeshAgent* a : agents_) Place(a);
}

NavCarveBox NavWorld::CarveBox(const Bounds& b) const {
    // Agents keep their radius away from the box, and the floor under it is cut too.
    const Vector3 mn = b.min(), mx = b.max();
    return {mn.x - bakeRadius_, mn.y - bakeClimb_, mn.z - bakeRadius_, mx.x + bakeRadius_, mx.y, mx.z + bakeRadius_};
}

std::vector<NavCarveBox> NavWorld::CarveBoxes() const {
    std::vector<NavCarveBox> out;
    for (const Carve& c : obstacles_)
        if (c.baked) out.push_back(CarveBox(c.bakedBox));
    return out;
}

void NavWorld::ApplyTiles(int64_t waitFrame) {
    if (!bake_) {
        searches_.clear();
        return;
    }
    // The tiles went into the shadow copy off this thread: taking them is a swap.
    bool swapped = false;
    worker_.Publish(waitFrame, [&] {
        swapped = bake_->Swap();
        if (swapped) std::swap(query_, shadowQuery_);
    });
    // Agents look at their paths again (some tile did change).
    if (swapped) ++tilesVersion_;
    TakeSearches(waitFrame);
}

void NavWorld::CompletePending() {
    Ensure();
    CheckObstacles(0);
    SubmitTiles();
    // Taken in at once: the agents crossing them find their corridors cut in their pass.
    ApplyTiles(-1);
}

void NavWorld::SubmitTiles() {
    if (frameJobs_.empty() || !bake_) return;
    worker_.Submit(version_, Time::frameCount(), frameJobs_, bake_->params, {});
    frameJobs_.clear();
}

namespace {

dtQueryFilter FilterOf(int areaMask, const float* costs) {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    for (int a = 0; a < 32; ++a) f.setAreaCost(a + 1, std::max(costs[a], 1e-3f));
    return f;
}

}  // namespace

dtQueryFilter NavWorld::Filter(int areaMask) const { return FilterOf(areaMask, areaCost); }

namespace {

dtPolyRef NearestOn(const dtNavMeshQuery& q, const dtQueryFilter& f, const Vector3& p, const Vector3& extents,
                    Vector3* onMesh) {
    if (!Finite(p) || !Finite(extents)) return 0;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(q.findNearestPoly(&p.x, &extents.x, &f, &ref, nearest)) || !ref) return 0;
    if (onMesh) *onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
    return ref;
}

// A polygon path from (startRef, start) toward target on the mesh of `q`; see PlanPolys.
NavMeshPathStatus PlanOn(const dtNavMeshQuery& q, const dtQueryFilter& f, dtPolyRef startRef, const Vector3& start,
                         const Vector3& target, std::vector<dtPolyRef>& polys, Vector3& end) {
    polys.clear();
    Vector3 targetOnMesh;
    // The target snaps to the mesh near it; far away it still gives the nearest reachable end.
    dtPolyRef endRef = NearestOn(q, f, target, Vector3(2, 4, 2), &targetOnMesh);
    if (!endRef) endRef = NearestOn(q, f, target, Vector3(50, 50, 50), &targetOnMesh);
    if (!startRef || !endRef) return NavMeshPathStatus::PathInvalid;
    polys.resize(kMaxPolys);
    int n = 0;
    const dtStatus st = q.findPath(startRef, endRef, &start.x, &targetOnMesh.x, &f, polys.data(), &n, kMaxPolys);
    if (dtStatusFailed(st) || n == 0) {
        polys.clear();
        return NavMeshPathStatus::PathInvalid;
    }
    polys.resize(static_cast<size_t>(n));
    const bool complete = polys.back() == endRef && !dtStatusDetail(st, DT_PARTIAL_RESULT);
    // A target off the mesh, more than a step away, leaves the path short of it too.
    const bool snappedFar =
        Vector3::Distance(Vector3(target.x, 0, target.z), Vector3(targetOnMesh.x, 0, targetOnMesh.z)) > 0.5f;
    if (complete) {
        end = targetOnMesh;
        return snappedFar ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    }
    float closest[3];
    q.closestPointOnPoly(polys.back(), &targetOnMesh.x, closest, nullptr);
    end = Vector3(closest[0], closest[1], closest[2]);
    return NavMeshPathStatus::PathPartial;
}

}  // namespace

dtPolyRef NavWorld::Nearest(const Vector3& p, const Vector3& extents, int areaMask, Vector3* onMesh) {
    if (!query()) return 0;
    return NearestOn(*query_, Filter(areaMask), p, extents, onMesh);
}

bool NavWorld::Sample(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    if (!query()) {
        LogOnce("[Nav] No navigation mesh; nothing is found on it");
        return false;
    }
    if (!(maxDistance > 0)) return false;
    const float d = std::min(maxDistance, 1.0e4f);
    Vector3 onMesh;
    const dtPolyRef ref = Nearest(p, Vector3(d, d, d), areaMask, &onMesh);
    if (!ref) return false;
    const float dist = Vector3::Distance(p, onMesh);
    if (dist > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    bake_->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = onMesh;
    hit.distance = dist;
    hit.mask = 1 << std::max(0, poly->getArea() - 1);
    hit.hit = true;
    return true;
}

NavMeshPathStatus NavWorld::PlanPolys(dtPolyRef startRef, const Vector3& start, const Vector3& target, int areaMask,
                                      std::vector<dtPolyRef>& polys, Vector3& end) {
    if (!query()) {
        polys.clear();
        return NavMeshPathStatus::PathInvalid;
    }
    return PlanOn(*query_, Filter(areaMask), startRef, start, target, polys, end);
}

bool NavWorld::Path(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    if (!query()) {
        LogOnce("[Nav] No navigation mesh; nothing is found on it");
        return false;
    }
    Vector3 start;
    const dtPolyRef startRef = Nearest(source, Vector3(2, 4, 2), areaMask, &start);
    std::vector<dtPolyRef> polys;
    Vector3 end;
    const NavMeshPathStatus status = PlanPolys(startRef, start, target, areaMask, polys, end);
    if (status == NavMeshPathStatus::PathInvalid) return false;
    float corners[kMaxCorners * 3];
    int n = 0;
    query_->findStraightPath(&start.x, &end.x, polys.data(), static_cast<int>(polys.size()), corners, nullptr, nullptr,
                             &n, kMaxCorners);
    for (int i = 0; i < n; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = status;
    return n > 0;
}

float NavWorld::StraightLength(const Vector3& start, const Vector3& end, const std::vector<dtPolyRef>& polys) {
    float corners[kMaxCorners * 3];
    int n = 0;
    if (!query() || polys.empty() ||
        dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polys.data(), static_cast<int>(polys.size()), corners,
                                                nullptr, nullptr, &n, kMaxCorners)) ||
        n == 0)
        return Vector3::Distance(start, end);
    NavMeshPath path;
    for (int i = 0; i < n; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return path.length();
}

void NavWorld::Add(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
    Place(agent);
}

void NavWorld::Remove(NavMeshAgent* agent) {
    std::erase(agents_, agent);
    // Its answers are dropped (the worker never reads whose they are).
    for (const std::shared_ptr<SearchBatch>& batch : searches_)
        for (Search& q : batch->searches)
            if (q.agent == agent) q.agent = nullptr;
}

void NavWorld::Add(NavMeshObstacle* obstacle) {
    for (const Carve& c : obstacles_)
        if (c.obstacle == obstacle) return;
    obstacles_.push_back(Carve{obstacle, false, {}, obstacle->carvedBounds(), 0});
    // Its tiles are built on the worker's threads: they start with the first obstacle.
    worker_.Prepare();
}

void NavWorld::Remove(NavMeshObstacle* obstacle) {
    for (const Carve& c : obstacles_)
        if (c.obstacle == obstacle && c.baked) dirtyBoxes_.push_back(c.bakedBox);
    std::erase_if(obstacles_, [obstacle](const Carve& c) { return c.obstacle == obstacle; });
}

void NavWorld::CheckObstacles(float dt) {
    for (Carve& c : obstacles_) {
        NavMeshObstacle* o = c.obstacle;
        const Bounds box = o->carvedBounds();
        const float moved =
            Vector3::Distance(box.center, c.lastBox.center) + Vector3::Distance(box.extents, c.lastBox.extents);
        c.still = moved > 1e-5f ? 0.0f : c.still + dt;
        c.lastBox = box;
        const bool wanted = o->carving && o->isActiveAndEnabled();
        if (!wanted) {
            if (c.baked) dirtyBoxes_.push_back(c.bakedBox);
            c.baked = false;
            continue;
        }
        if (c.baked) {
            const float drift =
                Vector3::Distance(box.center, c.bakedBox.center) + Vector3::Distance(box.extents, c.bakedBox.extents);
            if (drift <= o->carvingMoveThreshold) continue;
            if (o->carveOnlyStationary && c.still < o->carvingTimeToStationary) continue;
            dirtyBoxes_.push_back(c.bakedBox);
        }
        dirtyBoxes_.push_back(box);
        c.baked = true;
        c.bakedBox = box;
    }
    if (dirtyBoxes_.empty() || !bake_) {
        if (!bake_) dirtyBoxes_.clear();
        return;
    }
    // Only the tiles the boxes touched or touch now are built again, off this thread, each
    // once; they are handed over with the frame's searches.
    std::shared_ptr<const std::vector<NavCarveBox>> boxes;
    auto mark = [&](const NavTileJob& job) -> uint32_t& {
        return tileMarks_[static_cast<size_t>(job.tz * bake_->tilesX + job.tx)];
    };
    for (size_t i = 0; i < frameJobs_.size(); ++i) mark(frameJobs_[i]) = static_cast<uint32_t>(i + 1);
    for (const Bounds& b : dirtyBoxes_) {
        int r[4];
        if (!bake_->TileRange(CarveBox(b), r)) continue;
        for (int z = r[1]; z <= r[3]; ++z)
            for (int x = r[0]; x <= r[2]; ++x) {
                if (!boxes) boxes = std::make_shared<const std::vector<NavCarveBox>>(CarveBoxes());
                uint32_t& at = tileMarks_[static_cast<size_t>(z * bake_->tilesX + x)];
                // Asked for before in this frame: the job takes the boxes as they are now.
                if (at) {
                    frameJobs_[at - 1].boxes = boxes;
                    continue;
                }
                frameJobs_.push_back(bake_->Job(x, z, boxes));
                at = static_cast<uint32_t>(frameJobs_.size());
            }
    }
    dirtyBoxes_.clear();
    for (const NavTileJob& job : frameJobs_) mark(job) = 0;
}

void NavWorld::Place(NavMeshAgent* agent, bool planLater) {
    detail::NavAgentState& s = agent->state();
    s.replan = false;
    s.searchTicket = 0;
    s.bakeVersion = version_;
    s.onMesh = false;
    const Vector3 at = agent->transform()->position() - Vector3(0, agent->baseOffset, 0);
    Vector3 onMesh;
    // The surfaces are baked for the one agent type there is.
    const dtPolyRef ref = query() && agent->agentTypeID == kBakedAgentType
                              ? Nearest(at, Vector3(agent->radius * 2 + 0.5f, agent->height, agent->radius * 2 + 0.5f),
                                        agent->areaMask, &onMesh)
                              : 0;
    s.stranded = false;
    if (!ref && planLater && query() && s.hasPath && agent->autoRepath && agent->agentTypeID == kBakedAgentType) {
        // Rebuilt tiles left no mesh where it stands (a carving obstacle came over it): it
        // waits there, keeping its destination, and is placed again when tiles change.
        s.stranded = true;
        s.velocity = s.desiredVelocity = Vector3::zero();
        return;
    }
    if (!ref) {
        if (!s.warned) {
            Debug::LogWarning(agent->agentTypeID != kBakedAgentType
                                  ? "[Nav] Agent \"" + agent->name() + "\" is of type " +
                                        std::to_string(agent->agentTypeID) + ", for which no mesh is baked"
                                  : "[Nav] Agent \"" + agent->name() + "\" is not close enough to a navigation mesh");
            s.warned = true;
        }
        s.hasPath = false;
        s.velocity = s.desiredVelocity = Vector3::zero();
        return;
    }
    s.onMesh = true;
    s.warned = false;
    s.position = onMesh;
    s.corridor.reset(ref, &onMesh.x);
    if (!s.hasPath) return;
    if (!agent->autoRepath) {
        // Its path is gone and it does not look for another.
        s.hasPath = false;
        s.remaining = Mathf::Infinity;
        s.rest.ClearCorners();
        s.status = NavMeshPathStatus::PathInvalid;
        return;
    }
    if (!planLater) {
        agent->SetDestination(s.destination);
        return;
    }
    s.replan = true;
}

void NavWorld::AskSearches() {
    if (!bake_) return;
    std::shared_ptr<SearchBatch> batch;
    const bool tiles = !frameJobs_.empty();
    for (NavMeshAgent* a : agents_) {
        detail::NavAgentState& s = a->state();
        if (!s.onMesh || !s.hasPath || !a->autoRepath || s.bakeVersion != version_) continue;
        // One whose corridor crosses a tile built again gets its path planned again on the
        // copy of the mesh with that tile in it, so it never holds a cut path.
        if (!s.replan && !tiles) continue;
        if (!batch) {
            batch = spareBatch_ ? std::move(spareBatch_) : std::make_shared<SearchBatch>();
            batch->frame = Time::frameCount();
            std::copy(std::begin(areaCost), std::end(areaCost), batch->areaCost);
            batch->searches.reserve(agents_.size());
        }
        Search& q = batch->searches.emplace_back();
        q.areaMask = a->areaMask;
        q.agent = a;
        q.ticket = s.searchTicket = ++nextTicket_;
        q.start = s.position;
        q.extents = Vector3(a->radius * 2 + 0.5f, a->height, a->radius * 2 + 0.5f);
        q.target = s.destination;
        q.replan = s.replan;
        if (!q.replan) {
            q.first = batch->corridors.size();
            q.count = static_cast<size_t>(s.corridor.getPathCount());
            batch->corridors.insert(batch->corridors.end(), s.corridor.getPath(), s.corridor.getPath() + q.count);
        }
    }
    if (!batch) {
        SubmitTiles();
        return;
    }
    searches_.push_back(batch);
    // One hand-over a frame: the tiles, then the searches on the copy that takes them.
    worker_.Submit(version_, batch->frame, frameJobs_, bake_->params,
                   [this, batch](uint64_t generation) {
                       if (generation == version_ && bake_) RunSearches(*batch);
                   });
    frameJobs_.clear();
}

void NavWorld::RunSearches(SearchBatch& batch) {
    // On a worker thread, with nothing else touching the shadow copy: it is the next
    // frame's mesh once it has every tile the frame's mesh has.
    bake_->CatchUpShadow();
    const std::vector<char>& cut = bake_->cut;
    for (Search& q : batch.searches) {
        if (!q.replan) {
            bool crosses = false;
            for (size_t i = q.first; i < q.first + q.count && !crosses; ++i) {
                const unsigned slot = bake_->shadow->decodePolyIdTile(batch.corridors[i]);
                crosses = slot < cut.size() && cut[slot];
            }
            q.kept = !crosses;
            if (q.kept) continue;
        }
        const dtQueryFilter filter = FilterOf(q.areaMask, batch.areaCost);
        const dtPolyRef startRef = NearestOn(*shadowQuery_, filter, q.start, q.extents, &q.from);
        q.started = startRef != 0;
        q.status = PlanOn(*shadowQuery_, filter, startRef, q.from, q.target, q.polys, q.end);
    }
    bake_->ClearCut();
    batch.inserts = bake_->inserts;
}

void NavWorld::TakeSearches(int64_t waitFrame) {
    size_t kept = 0;
    for (size_t b = 0; b < searches_.size(); ++b) {
        std::shared_ptr<SearchBatch>& batch = searches_[b];
        if (waitFrame >= 0 && batch->frame > waitFrame) {
            searches_[kept++] = std::move(batch);
            continue;
        }
        // Planned on the frame's mesh as it is now (no tiles came in after): the new paths
        // need no check.
        const bool current = bake_ && batch->inserts == bake_->inserts;
        for (Search& q : batch->searches) {
            if (!q.agent) continue;  // removed since
            detail::NavAgentState& s = q.agent->state();
            // Asked again, given a new destination or placed again since: not its path.
            if (s.searchTicket != q.ticket) continue;
            s.searchTicket = 0;
            if (!s.onMesh || !s.hasPath || s.bakeVersion != version_) continue;
            if (q.kept) {
                // Its corridor crosses no tile taken out: it holds on the frame's mesh.
                if (current) s.tilesVersion = tilesVersion_;
                continue;
            }
            // No mesh where it stands on the next frame's copy: its pass finds it so.
            if (!q.started) continue;
            s.replan = false;
            s.status = q.status;
            if (q.status == NavMeshPathStatus::PathInvalid) {
                s.hasPath = false;
                continue;
            }
            s.position = q.from;
            s.corridor.reset(q.polys.front(), &q.from.x);
            s.corridor.setCorridor(&q.end.x, q.polys.data(), static_cast<int>(q.polys.size()));
            s.restKnown = false;
            if (current) s.tilesVersion = tilesVersion_;
            // Its remaining distance comes from the corners the agent's pass finds this frame.
        }
        // The worker let go of it when its task ran: kept for the next frame's searches.
        if (batch.use_count() == 1) {
            batch->searches.clear();
            batch->corridors.clear();
            batch->inserts = UINT64_MAX;
            spareBatch_ = std::move(batch);
        }
    }
    searches_.resize(kept);
}

namespace {

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

}  // namespace

namespace {

// Detour's presets for the avoidance qualities, from none (unused) to high.
dtObstacleAvoidanceParams AvoidanceParams(ObstacleAvoidanceType type) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    switch (type) {
        case ObstacleAvoidanceType::NoObstacleAvoidance:
        case ObstacleAvoidanceType::LowQualityObstacleAvoidance:
            p.adaptiveDivs = 5, p.adaptiveRings = 2, p.adaptiveDepth = 1;
            break;
        case ObstacleAvoidanceType::MedQualityObstacleAvoidance:
            p.adaptiveDivs = 5, p.adaptiveRings = 3, p.adaptiveDepth = 2;
            break;
        case ObstacleAvoidanceType::GoodQualityObstacleAvoidance:
            p.adaptiveDivs = 7, p.adaptiveRings = 2, p.adaptiveDepth = 3;
            break;
        case ObstacleAvoidanceType::HighQualityObstacleAvoidance:
            p.adaptiveDivs = 7, p.adaptiveRings = 3, p.adaptiveDepth = 3;
            break;
    }
    return p;
}

constexpr int kMaxNeighbours = 6;

int Priority(const NavMeshAgent* a) { return std::clamp(a->avoidancePriority, 0, 99); }

}  // namespace

void NavWorld::Avoid(const std::vector<NavMeshAgent*>& moving) {
    if (moving.size() < 2) return;
    if (!avoidance_) {
        avoidance_.reset(dtAllocObstacleAvoidanceQuery());
        if (!avoidance_ || !avoidance_->init(kMaxNeighbours, 8)) {
            avoidance_.reset();
            return;
        }
    }
    // Each agent steers around the nearest others that matter as much as it does (a lower
    // priority number matters more), seeing where they go now.
    for (NavMeshAgent* a : moving) {
        detail::NavAgentState& s = a->state();
        if (a->obstacleAvoidanceType == ObstacleAvoidanceType::NoObstacleAvoidance) continue;
        const float range = std::max(a->radius * 12.0f, 2.0f);
        std::vector<std::pair<float, NavMeshAgent*>> near;
        for (NavMeshAgent* b : moving) {
            if (b == a || Priority(b) > Priority(a)) continue;
            const float d = Vector3::Distance(Flat(b->state().position), Flat(s.position));
            if (d < range + b->radius) near.emplace_back(d, b);
        }
        if (near.empty()) continue;
        std::sort(near.begin(), near.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        if (near.size() > kMaxNeighbours) near.resize(kMaxNeighbours);
        avoidance_->reset();
        for (const auto& [d, b] : near) {
            const detail::NavAgentState& o = b->state();
            avoidance_->addCircle(&o.position.x, b->radius, &o.velocity.x, &o.desiredVelocity.x);
        }
        const dtObstacleAvoidanceParams params = AvoidanceParams(a->obstacleAvoidanceType);
        const float vmax = std::max(s.desiredVelocity.magnitude(), 1e-3f);
        Vector3 out;
        avoidance_->sampleVelocityAdaptive(&s.position.x, a->radius, vmax, &s.velocity.x, &s.desiredVelocity.x, &out.x,
                                           &params, nullptr);
        s.avoidedVelocity = out;
    }
}

namespace {

struct Ahead {
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    int n = 0;
    bool end() const { return n > 0 && (flags[n - 1] & DT_STRAIGHTPATH_END); }
};

// The corners ahead of an agent: a few, or all of them with `all` or when the few come
// within `near` of its position. With all, or the end among them, they are the rest of its
// path; else its remaining distance is the length to the last one (less than the rest) and
// the rest is measured when asked for.
void Look(detail::NavAgentState& s, dtNavMeshQuery* q, const dtQueryFilter& f, float near, bool all, Ahead& out) {
    dtPolyRef refs[kMaxCorners];
    out.n = s.corridor.findCorners(out.corners, out.flags, refs, all ? kMaxCorners : kSteerCorners, q, &f);
    float length = 0;
    Vector3 last = s.position;
    for (int i = 0; i < out.n; ++i) {
        const Vector3 c(out.corners[i * 3], out.corners[i * 3 + 1], out.corners[i * 3 + 2]);
        length += Vector3::Distance(last, c);
        last = c;
    }
    // The last corner of a corridor is its end (the first, its start, is left out).
    const bool whole = all || out.end();
    if (!whole && length <= near) {
        Look(s, q, f, near, true, out);
        return;
    }
    s.remaining = length;
    s.restKnown = whole;
    s.rest.ClearCorners();
    s.rest.status = s.status;
    if (!whole) return;
    s.rest.corners.push_back(s.position);
    for (int i = 0; i < out.n; ++i) s.rest.corners.emplace_back(out.corners[i * 3], out.corners[i * 3 + 1], out.corners[i * 3 + 2]);
}

// How far ahead the end of the path matters to an agent this frame: its stopping
// distance, the way it brakes and a step.
float Near(const NavMeshAgent* a, float dt) {
    const float speed = std::max(a->speed, 0.0f);
    return a->stoppingDistance + speed * speed / (2.0f * std::max(a->acceleration, 1e-3f)) + speed * dt + 0.01f;
}

}  // namespace

void NavWorld::MeasureRest(const NavMeshAgent* agent) {
    detail::NavAgentState& s = agent->state();
    if (s.restKnown || !s.hasPath || s.replan || !s.onMesh || !query()) return;
    Ahead ahead;
    Look(s, query_.get(), Filter(agent->areaMask), 0, true, ahead);
    if (s.remaining <= 0.01f && s.status == NavMeshPathStatus::PathComplete) s.remaining = 0;
}

void NavWorld::UpdateAgents(float dt) {
    // Tiles asked for in the last frame are in by now: the frame waits for them if it must.
    ApplyTiles(Time::frameCount() - 1);
    CheckObstacles(dt);
    const std::vector<NavMeshAgent*> agents = agents_;
    // Tiles built again leave an agent's polygons behind: it is placed again and plans anew
    // off this thread, going on as it went meanwhile (its corridor is seldom cut: one that
    // crosses tiles being built gets its new path with them).
    for (NavMeshAgent* a : agents) {
        detail::NavAgentState& s = a->state();
        if (s.stranded && query() && s.bakeVersion == version_ && s.tilesVersion != tilesVersion_) {
            s.tilesVersion = tilesVersion_;
            Place(a, true);
            continue;
        }
        if (!query() || !s.onMesh || s.bakeVersion != version_ || s.tilesVersion == tilesVersion_) continue;
        s.tilesVersion = tilesVersion_;
        const dtQueryFilter f = Filter(a->areaMask);
        if (!s.corridor.isValid(s.corridor.getPathCount(), query_.get(), &f)) Place(a, true);
    }
    std::vector<NavMeshAgent*> moving;  // on the mesh, with their desired velocities
    for (NavMeshAgent* a : agents) {
        if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) continue;
        detail::NavAgentState& s = a->state();
        if (!query() && !s.onMesh) continue;
        if (s.bakeVersion != version_) Place(a);
        if (!s.onMesh || !query()) continue;
        Transform* t = a->transform();
        const dtQueryFilter f = Filter(a->areaMask);
        if (s.tilesVersion != tilesVersion_) {
            s.tilesVersion = tilesVersion_;
            if (!s.corridor.isValid(s.corridor.getPathCount(), query_.get(), &f)) Place(a);
            if (!s.onMesh) continue;
        }

        // A transform moved by someone else carries the agent along the surface.
        const Vector3 at = t->position() - Vector3(0, a->baseOffset, 0);
        if (a->updatePosition && !Mathf::Approximately(Vector3::Distance(Flat(at), Flat(s.position)), 0.0f)) {
            s.corridor.movePosition(&at.x, query_.get(), &f);
            s.position = Vector3(s.corridor.getPos()[0], s.corridor.getPos()[1], s.corridor.getPos()[2]);
        }

        if (s.replan && s.hasPath) {
            // Waiting for its turn to plan: it keeps the way it was going.
            s.avoidedVelocity = s.isStopped ? Vector3::zero() : s.desiredVelocity;
            moving.push_back(a);
            continue;
        }
        s.desiredVelocity = Vector3::zero();
        s.rest.ClearCorners();
        if (s.hasPath) {
            Ahead ahead;
            Look(s, query_.get(), f, Near(a, dt), false, ahead);
            const int n = ahead.n;
            s.steeringTarget =
                n > 0 ? Vector3(ahead.corners[0], ahead.corners[1], ahead.corners[2]) : s.position;
            if (s.remaining <= 0.01f) {
                // At the end: the path is done and the agent stands there (without braking
                // it would slide on past the end).
                s.hasPath = false;
                s.remaining = 0;
                s.velocity = Vector3::zero();
            } else if (s.remaining > a->stoppingDistance) {
                float want = a->speed;
                if (a->autoBraking && ahead.end()) {
                    const float left = s.remaining - a->stoppingDistance;
                    want = std::min(want, std::sqrt(2.0f * std::max(a->acceleration, 1e-3f) * left));
                }
                s.desiredVelocity = Vector3(s.steeringTarget - s.position).normalized() * want;
            }
        }
        if (s.isStopped) s.desiredVelocity = Vector3::zero();
        s.avoidedVelocity = s.desiredVelocity;
        moving.push_back(a);
    }

    Avoid(moving);

    for (NavMeshAgent* a : moving) {
        if (std::find(agents_.begin(), agents_.end(), a) == agents_.end() || !query()) continue;
        detail::NavAgentState& s = a->state();
        Transform* t = a->transform();
        const dtQueryFilter f = Filter(a->areaMask);
        s.velocity = Vector3::MoveTowards(s.velocity, s.avoidedVelocity, a->acceleration * dt);
        Vector3 step = s.velocity * dt;
        // Never past the end of the path.
        if (s.hasPath && !s.replan && step.magnitude() > s.remaining) step = step.normalized() * s.remaining;
        if (step.sqrMagnitude() > 0) {
            const Vector3 next = s.position + step;
            s.corridor.movePosition(&next.x, query_.get(), &f);
            Vector3 moved(s.corridor.getPos()[0], s.corridor.getPos()[1], s.corridor.getPos()[2]);
            float h = moved.y;
            if (dtStatusSucceed(query_->getPolyHeight(s.corridor.getFirstPoly(), &moved.x, &h))) moved.y = h;
            if (dt > 0) s.velocity = Vector3(moved - s.position) * (1.0f / dt);
            s.position = moved;
            if (s.hasPath && !s.replan) {
                Ahead ahead;
                Look(s, query_.get(), f, Near(a, dt), false, ahead);
                if (s.remaining <= 0.01f && s.status == NavMeshPathStatus::PathComplete) {
                    s.remaining = 0;
                }
            }
        }
        if (a->updatePosition) t->SetPosition(s.position + Vector3(0, a->baseOffset, 0));
        const Vector3 flat = Flat(s.velocity);
        if (a->updateRotation && flat.magnitude() > 0.05f) {
            const Quaternion want = Quaternion::LookRotation(flat);
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), want, a->angularSpeed * dt));
        }
    }
    AskSearches();
}

}  // namespace engine
