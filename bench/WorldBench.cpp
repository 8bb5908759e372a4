// One physics step with 500 bodies and one agent update with 50 agents.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// A frame is one fixed step: 1/50 s at the default fixed step.
constexpr float kStep = 0.02f;

void BM_PhysicsStep(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    auto* ground = engine::GameObject::Create("ground");
    // The slab's top is at y = 0.5, so a ball of radius 0.5 placed at y = 1.0 starts just touching
    // it.
    ground->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* ball = engine::GameObject::Create("ball");
        // Fills layers of 20 by 20, 2 apart, with the next layer 1.2 higher: ball 437 gets column
        // 17, row 1, layer 1, so (14, 2.2, -18). With 500 balls the second layer holds 100.
        ball->transform()->SetPosition(
            {-20.0f + (i % 20) * 2.0f, 1.0f + (i / 400) * 1.2f, -20.0f + (i / 20 % 20) * 2.0f});
        ball->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        // Neighbours get different speeds, so the grid doesn't drift as one block.
        ball->AddComponent<engine::Rigidbody>()->SetVelocity({0.3f * (i % 3), 0, 0.2f * (i % 5)});
    }
    // One frame runs untimed, keeping first-frame work out of the measurement.
    player.Tick(kStep);
    for (auto _ : state) player.Tick(kStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_AgentUpdate(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    auto* land = engine::GameObject::Create("land");
    auto* surface = land->AddComponent<engine::NavMeshSurface>();
    // The tiles must be children of the land and exist before BuildNavMesh.
    surface->collectObjects = engine::CollectObjects::Children;
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            auto* tile = engine::GameObject::Create("tile", land);
            // Centres at odd coordinates make 2-wide tiles meet edge to edge over 0 to 40, with
            // their tops at y = 0, where the agents stand.
            tile->transform()->SetPosition({x * 2.0f + 1, -0.1f, z * 2.0f + 1});
            tile->AddComponent<engine::BoxCollider>()->size = {2, 0.2f, 2};
        }
    surface->BuildNavMesh();
    std::vector<engine::NavMeshAgent*> agents;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* g = engine::GameObject::Create("agent");
        // Rows of ten: agent 23 starts at (12.5, 0, 16). From 61 agents on, z reaches 44, off the
        // land.
        g->transform()->SetPosition({2.0f + (i % 10) * 3.5f, 0, 2.0f + (i / 10) * 7.0f});
        agents.push_back(g->AddComponent<engine::NavMeshAgent>());
    }
    int round = 0;
    for (auto _ : state) {
        // New far destinations now and then, so agents keep walking.
        if (round++ % 200 == 0)
            for (int i = 0; i < n; ++i)
                agents[i]->SetDestination({38.0f - (i % 10) * 3.5f + (round % 2), 0, 38.0f - (i / 10) * 7.0f});
        player.Tick(kStep);
    }
    // Counts agent updates, 50 per frame here, not frames.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentUpdate)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
