// One frame of a scene full of behaviours, and of a scene full of waiting routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
};

struct Waiter : engine::Behaviour {
    engine::Routine Loop() {
        for (;;) co_await engine::Wait::Seconds(10.0f);
    }
    void Start() override { StartCoroutine(Loop()); }
};

void BM_FrameWithUpdates(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    player.Tick(1.0f / 60);
    for (auto _ : state) player.Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    player.Tick(1.0f / 60);
    for (auto _ : state) player.Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A frame of a scene with one canvas among 10,000 plain objects: the canvas and event
// systems must not walk the scene.
void BM_FrameWithCanvasAmongObjects(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    engine::GameObject::Create("canvas")->AddComponent<engine::Canvas>();
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("prop");
    player.Tick(1.0f / 60);
    for (auto _ : state) player.Tick(1.0f / 60);
}
BENCHMARK(BM_FrameWithCanvasAmongObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
