// The tilt maze's generator at 16 and 64 cells a side and the rocket's path at 15 and 150
// segments. Each line also times the small size in the same run and reports the ratio
// (x_small): the maze's cells grow 16x, so it should stay within 32x; the path's segments
// 10x, within 20x.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include "bench/BenchSupport.h"
#include "games/visual/K6_GME_LBR/MazeGenerator.h"
#include "games/visual/PK3_GME_RKT/RocketPath.h"

namespace {

void GenMaze(int R) {
    vandoria::MazeGenerator g;
    g.R = R;
    g.numHoles = R / 2;
    g.GenMaze();
    benchmark::DoNotOptimize(g.grid.data());
}

void GenPath(int segments) {
    using vandoria::RocketPath;
    const auto points = RocketPath::Points(segments, 1.0f, 0.2f);
    const auto pos = RocketPath::Sample(points, 10, 0.5f, 20.0f);
    const auto rings = RocketPath::RingIndices(static_cast<int>(pos.size()), 16);
    const auto gaps = RocketPath::Gaps(segments, 2, 3);
    const auto ribbon = RocketPath::BuildRibbon(pos, gaps, 10, 1.0f, 1.1f);
    benchmark::DoNotOptimize(ribbon.vertices.data());
    benchmark::DoNotOptimize(rings.data());
}

void BM_GenMaze(benchmark::State& state) {
    // Each maze logs its end cell; as in the game with logging off, that costs nothing here.
    const bool logging = engine::Debug::logEnabled();
    engine::Debug::SetLogEnabled(false);
    engine::Random::InitState(1);
    const int R = static_cast<int>(state.range(0));
    const auto start = bench::Clock::now();
    for (auto _ : state) GenMaze(R);
    const double seconds = bench::SecondsSince(start);
    const double small = bench::SecondsPerCall([] { GenMaze(16); }, 50);
    engine::Debug::SetLogEnabled(logging);
    bench::ReportRatio(state, "small", bench::MeasuredPerIteration(state, seconds), small);
}
BENCHMARK(BM_GenMaze)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_GenPath(benchmark::State& state) {
    engine::Random::InitState(1);
    const int n = static_cast<int>(state.range(0));
    const auto start = bench::Clock::now();
    for (auto _ : state) GenPath(n);
    const double seconds = bench::SecondsSince(start);
    const double small = bench::SecondsPerCall([] { GenPath(15); }, 200);
    bench::ReportRatio(state, "small", bench::MeasuredPerIteration(state, seconds), small);
}
BENCHMARK(BM_GenPath)->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
