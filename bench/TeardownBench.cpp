// Tearing down a scene of waiting behaviours: by a scene change and by the player ending.
// The baseline is the same teardown of 1,000 behaviours, scaled: a ratio near 1 is linear.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

#include "bench/BenchSupport.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kChain = 100;
constexpr int kSmall = 1000;

struct Waiter : engine::Behaviour {
    engine::Routine Loop() {
        for (;;) co_await engine::Wait::Seconds(10.0f);
    }
    void Start() override { StartCoroutine(Loop()); }
};

enum class Shape { Roots, Chains };

void Build(int n, Shape shape) {
    engine::Transform* parent = nullptr;
    for (int i = 0; i < n; ++i) {
        if (shape == Shape::Roots || i % kChain == 0) parent = nullptr;
        engine::GameObject* g = engine::GameObject::Create("waiter", parent);
        g->AddComponent<Waiter>();
        parent = g->transform();
    }
}

// Seconds to leave a scene of n behaviours for an empty one (the frame that applies it).
double SceneChange(int n, Shape shape) {
    engine::Player player;
    engine::SceneRegistry::Register(0, "Empty", [](engine::Scene) {});
    Build(n, shape);
    player.Tick(kFrame);
    engine::SceneManager::LoadScene(0);
    auto start = bench::Clock::now();
    player.Tick(kFrame);
    return bench::SecondsSince(start);
}

// Seconds for a player with n behaviours to end.
double PlayerEnd(int n, Shape shape) {
    auto player = std::make_unique<engine::Player>();
    Build(n, shape);
    player->Tick(kFrame);
    auto start = bench::Clock::now();
    player.reset();
    return bench::SecondsSince(start);
}

double Best(double (*fn)(int, Shape), int n, Shape shape, int rounds) {
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) best = std::min(best, fn(n, shape));
    return best;
}

template <double (*Fn)(int, Shape)>
void Teardown(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    const auto shape = static_cast<Shape>(state.range(1));
    double total = 0;
    for (auto _ : state) {
        double s = Fn(n, shape);
        state.SetIterationTime(s);
        total += s;
    }
    const double measured = total / static_cast<double>(state.iterations());
    state.counters["ns_per_behaviour"] = benchmark::Counter(measured * 1e9 / n);
    bench::ReportRatio(state, "linear_from_1k", measured, Best(Fn, kSmall, shape, 5) * n / kSmall);
}

void BM_SceneChange(benchmark::State& state) { Teardown<SceneChange>(state); }
void BM_PlayerEnd(benchmark::State& state) { Teardown<PlayerEnd>(state); }

void Sizes(benchmark::internal::Benchmark* b) {
    for (int shape : {0, 1})
        for (int n : {1000, 10000, 30000, 100000}) b->Args({n, shape});
    b->ArgNames({"behaviours", "chains"})->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SceneChange)->Apply(Sizes);
BENCHMARK(BM_PlayerEnd)->Apply(Sizes);

}  // namespace
