// Navigation: a path query across worlds of three sizes beside the same query made with
// plain Detour calls on a mesh of the same ground baked the plain way (one tile), and the worst main-thread frame of a
// world whose carving cars drive about, beside the same world without cars.
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

#include "bench/BenchSupport.h"
#include "bench/CarvingCar.h"
#include "bench/PacedFrames.h"
#include "bench/PlainNavMesh.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A flat land `size` metres square with a row of walls across every 20 m (gaps at the ends),
// in the engine and, when asked, as plain triangles.
void World(float size, float voxel, bench::PlainGeometry* plain = nullptr) {
    auto* land = engine::GameObject::Create("land");
    auto* surface = land->AddComponent<engine::NavMeshSurface>();
    surface->collectObjects = engine::CollectObjects::Children;
    surface->voxelSize = voxel;
    auto* ground = engine::GameObject::Create("ground", land);
    ground->transform()->SetPosition({size / 2, -0.1f, size / 2});
    ground->AddComponent<engine::BoxCollider>()->size = {size, 0.2f, size};
    if (plain) plain->AddBox(0, -0.2f, 0, size, 0, size);
    for (float z = 20; z < size - 10; z += 20) {
        auto* wall = engine::GameObject::Create("wall", land);
        wall->transform()->SetPosition({size / 2, 1, z});
        wall->AddComponent<engine::BoxCollider>()->size = {size - 8, 2, 1};
        if (plain) plain->AddBox(4, 0, z - 0.5f, size - 4, 2, z + 0.5f);
    }
    surface->BuildNavMesh();
}

// Corner to corner with plain Detour calls: the two ends, the polygons, the corners.
int PlainPath(dtNavMeshQuery* q, const float* from, const float* to) {
    dtQueryFilter filter;
    const float ext[3] = {2, 4, 2};
    dtPolyRef a = 0, b = 0;
    float pa[3], pb[3];
    q->findNearestPoly(from, ext, &filter, &a, pa);
    q->findNearestPoly(to, ext, &filter, &b, pb);
    dtPolyRef polys[512];
    int n = 0;
    q->findPath(a, b, pa, pb, &filter, polys, &n, 512);
    float corners[64 * 3];
    int m = 0;
    q->findStraightPath(pa, pb, polys, n, corners, nullptr, nullptr, &m, 64);
    return m;
}

// range(0): the world's width in metres (cells of half a metre).
void BM_AgentPathQuery(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const float size = static_cast<float>(state.range(0));
    engine::Player player;
    bench::PlainGeometry plain;
    World(size, 0.5f, &plain);
    const engine::Vector3 from(3, 0, 3), to(size - 3, 0, size - 3);
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path)) {
        state.SkipWithError("no path");
        return;
    }
    auto start = bench::Clock::now();
    for (auto _ : state) {
        engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    const double measured = bench::MeasuredPerIteration(state, bench::SecondsSince(start));
    dtNavMesh* mesh = bench::PlainBake(plain, 0.5f);
    dtNavMeshQuery* q = dtAllocNavMeshQuery();
    if (!mesh || dtStatusFailed(q->init(mesh, 4096))) {
        state.SkipWithError("no plain mesh");
        return;
    }
    const double baseline = bench::SecondsPerCall([&] { benchmark::DoNotOptimize(PlainPath(q, &from.x, &to.x)); }, 200);
    dtFreeNavMeshQuery(q);
    dtFreeNavMesh(mesh);
    bench::ReportRatio(state, "plain_detour", measured, baseline);
    state.counters["corners"] = benchmark::Counter(static_cast<double>(path.corners.size()));
}
BENCHMARK(BM_AgentPathQuery)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Drives n carving cars round circles for `frames` frames paced at 60 a second, with ten
// agents walking; the worst Tick and the 95th percentile, in seconds.
bench::PacedFrames WorstFrame(int cars, int frames) {
    engine::Player player;
    World(64, 0);
    std::vector<engine::Transform*> moving;
    for (int i = 0; i < cars; ++i) {
        moving.push_back(bench::AddCarvingCar({10.0f + (i % 5) * 11.0f, 0.5f, 10.0f + (i / 5) * 13.0f}));
    }
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        auto* g = engine::GameObject::Create("agent");
        g->transform()->SetPosition({3.0f + i * 5.5f, 0, 3});
        agents.push_back(g->AddComponent<engine::NavMeshAgent>());
    }
    player.Tick(kFrame);
    engine::NavMesh::WaitForPendingUpdates();
    return bench::TickPaced(player, frames, [&](int f) {
        if (f % 120 == 0)
            for (int i = 0; i < 10; ++i) agents[i]->SetDestination({60.0f - i * 5.5f, 0, (f / 120) % 2 ? 3.0f : 61.0f});
        for (int i = 0; i < cars; ++i) {
            const float a = f * 0.05f + i;
            moving[i]->SetPosition(
                {10.0f + (i % 5) * 11.0f + 3 * std::cos(a), 0.5f, 10.0f + (i / 5) * 13.0f + 3 * std::sin(a)});
        }
    });
}

// range(0) cars; the baseline is the same world without cars.
void BM_WorstFrameWithMovingCarvingObstacles(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int cars = static_cast<int>(state.range(0));
    // Best of five runs on each side, taken in turns: a loaded machine preempts a frame now
    // and then, and its load drifts.
    bench::PacedFrames best, plain;
    for (auto _ : state) {
        const bench::PacedFrames f = WorstFrame(cars, 180);
        state.SetIterationTime(f.worst);
        bench::KeepBest(best, f);
        bench::KeepBest(plain, WorstFrame(0, 180));
    }
    bench::ReportFrames(state, "no_obstacles", best, plain);
}
BENCHMARK(BM_WorstFrameWithMovingCarvingObstacles)
    ->Arg(2)
    ->Arg(20)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
