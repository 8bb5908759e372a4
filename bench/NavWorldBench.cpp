// The worst main-thread frame of the linguistic world (the largest sample world) with twenty
// carving cars driving round on its lands and ten agents walking between them, beside the
// same world and agents without the cars. The town's own traffic is left out on both sides.
#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

#include "bench/CarvingCar.h"
#include "bench/LinguisticWorld.h"
#include "bench/PacedFrames.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"

namespace {

constexpr int kCars = 20;
constexpr int kAgents = 10;

bench::PacedFrames WorstFrame(bool cars, int frames, int* arrived) {
    engine::Player player;
    vandoria::World* world = benchsupport::LoadLinguisticWorld();
    for (auto& land : world->worldData.lands)
        std::erase_if(land.tilesEffector, [](const auto& t) { return t.type == "LTTOWN"; });
    std::vector<engine::Vector3> centres;
    for (const auto& land : world->worldData.lands)
        centres.emplace_back(static_cast<float>(land.cord.cX), 3.0f, static_cast<float>(land.cord.cY));
    world->CreateLandsInWorld();
    player.RunFor(4.0f, 1.0f / 60);  // built and baked
    engine::NavMesh::WaitForPendingUpdates();
    // Points on the mesh near each land's centre and beside it.
    auto onMesh = [](const engine::Vector3& p) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(p, hit, 6.0f, engine::NavMesh::AllAreas) ? hit.position : p;
    };
    std::vector<engine::Vector3> rounds;
    std::vector<engine::Transform*> moving;
    if (cars)
        for (int i = 0; i < kCars; ++i) {
            const engine::Vector3 c = centres[static_cast<size_t>(i) % centres.size()];
            // On the lands' near halves, clear of the agents.
            rounds.push_back(onMesh(c + engine::Vector3(i < static_cast<int>(centres.size()) ? -3.5f : 3.5f, 0, -4)));
            moving.push_back(bench::AddCarvingCar(rounds.back() + engine::Vector3(0, 0.5f, 0)));
        }
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<engine::Vector3> homes;
    for (int i = 0; i < kAgents; ++i) {
        homes.push_back(onMesh(centres[static_cast<size_t>(i) % centres.size()] + engine::Vector3(0, 0, 4)));
        auto* g = engine::GameObject::Create("agent");
        g->transform()->SetPosition(homes.back());
        agents.push_back(g->AddComponent<engine::NavMeshAgent>());
    }
    player.Tick(1.0f / 60);
    engine::NavMesh::WaitForPendingUpdates();
    const bench::PacedFrames out = bench::TickPaced(player, frames, [&](int f) {
        // Each agent walks to a land half the world away.
        if (f == 0)
            for (int i = 0; i < kAgents; ++i) agents[i]->SetDestination(homes[(i + kAgents / 2) % kAgents]);
        for (size_t i = 0; i < moving.size(); ++i) {
            const float a = f * 0.05f + static_cast<float>(i);
            moving[i]->SetPosition(rounds[i] + engine::Vector3(2 * std::cos(a), 0.5f, 2 * std::sin(a)));
        }
    });
    *arrived = 0;
    for (int i = 0; i < kAgents; ++i) {
        const engine::Vector3 at = agents[i]->transform()->position(), end = homes[(i + kAgents / 2) % kAgents];
        if (engine::Vector3::Distance({at.x, 0, at.z}, {end.x, 0, end.z}) < 1.0f) ++*arrived;
    }
    return out;
}

void BM_LinguisticWorldWorstFrameWithTwentyCarvingCars(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    // Forty seconds each, with and without the cars in turns; the best of each.
    bench::PacedFrames best, plain;
    int arrived = kAgents, plainArrived = kAgents;
    for (auto _ : state) {
        int n = 0;
        const bench::PacedFrames f = WorstFrame(true, 2400, &n);
        arrived = std::min(arrived, n);
        state.SetIterationTime(f.worst);
        bench::KeepBest(best, f);
        bench::KeepBest(plain, WorstFrame(false, 2400, &n));
        plainArrived = std::min(plainArrived, n);
    }
    bench::ReportFrames(state, "no_obstacles", best, plain);
    // Agents standing at their ends when a run stops, the fewest of the runs.
    state.counters["arrived"] = benchmark::Counter(arrived);
    state.counters["arrived_no_obstacles"] = benchmark::Counter(plainArrived);
}
BENCHMARK(BM_LinguisticWorldWorstFrameWithTwentyCarvingCars)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
