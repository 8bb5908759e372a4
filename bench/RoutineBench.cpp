// Frames of a scene full of waiting routines, against a plain scan over as many deadlines.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

#include "bench/BenchSupport.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kWait = 10.0f;

// Waits `first` seconds, then 10 s over and over.
struct Waiter : engine::Behaviour {
    float first = kWait;
    int wakes = 0;
    engine::Routine Loop() {
        co_await engine::Wait::Seconds(first);
        for (;;) {
            ++wakes;
            co_await engine::Wait::Seconds(kWait);
        }
    }
    void Start() override { StartCoroutine(Loop()); }
};

// The floor: one frame's check of n deadlines in a plain array.
double ScanOf(int n) {
    std::vector<double> deadlines(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) deadlines[static_cast<size_t>(i)] = kWait + (i % 600) * kFrame;
    double now = 1.0;
    return bench::SecondsPerCall(
        [&] {
            int due = 0;
            for (double d : deadlines) due += d <= now ? 1 : 0;
            benchmark::DoNotOptimize(due);
            now += kFrame;
        },
        50);
}

// Every routine waits 10 s; the frames measured all fall inside the wait (300 frames, 5 s),
// so none is due: the cost of waiting alone.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    double seconds = 0;
    {
        engine::Player player;
        for (int i = 0; i < n; ++i) engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        player.Tick(kFrame);
        long allocations = bench::Allocations();
        auto start = bench::Clock::now();
        for (auto _ : state) player.Tick(kFrame);
        seconds = bench::SecondsSince(start);
        bench::ReportAllocations(state, allocations);
    }
    bench::ReportRatio(state, "scan", bench::MeasuredPerIteration(state, seconds), ScanOf(n));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithWaitingRoutines)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// The routines' deadlines spread over the 10 s, so about n/600 come due each frame: the cost
// follows the routines due.
void BM_FrameWithStaggeredRoutines(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    double seconds = 0;
    std::vector<Waiter*> waiters;
    {
        engine::Player player;
        for (int i = 0; i < n; ++i) {
            auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
            w->first = (i % 600) * kFrame;
            waiters.push_back(w);
        }
        player.Tick(kFrame);
        long allocations = bench::Allocations();
        auto start = bench::Clock::now();
        for (auto _ : state) player.Tick(kFrame);
        seconds = bench::SecondsSince(start);
        bench::ReportAllocations(state, allocations);
        long wakes = 0;
        for (Waiter* w : waiters) wakes += w->wakes;
        state.counters["due_per_frame"] =
            benchmark::Counter(static_cast<double>(wakes) / static_cast<double>(state.iterations()));
    }
    bench::ReportRatio(state, "scan", bench::MeasuredPerIteration(state, seconds), ScanOf(n));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithStaggeredRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
