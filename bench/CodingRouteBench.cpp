// The coding board's route generator: one failing round of 10000 attempts (a level whose
// path always comes back to its start), and the longest shipped level (12 moves) to its
// first route; each against 10000 plain shuffles of the same moves.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

#include "activity/host/ActivityManager.h"
#include "bench/BenchSupport.h"
#include "games/logic/common/coding/CodingRoute.h"

namespace {

using vandoria::CodingRoute;

// The floor: as many shuffles as a round makes attempts, and nothing else.
double ShufflesOf(const std::vector<std::string>& moves) {
    std::vector<std::string> m = moves;
    return bench::SecondsPerCall(
        [&] {
            for (int i = 0; i < CodingRoute::ATTEMPTS; ++i) vandoria::ActivityManager::DisorderOptions(m);
            benchmark::DoNotOptimize(m.data());
        },
        3);
}

void Run(benchmark::State& state, const std::string& level, bool expectRoute) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    engine::Random::InitState(7);
    const std::vector<std::string> moves = CodingRoute::SplitMoves(level);
    auto start = bench::Clock::now();
    for (auto _ : state) {
        auto r = CodingRoute::Generate(moves);
        if (r.has_value() != expectRoute) state.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(r);
    }
    const double seconds = bench::SecondsSince(start);
    bench::ReportRatio(state, "shuffles", bench::MeasuredPerIteration(state, seconds), ShufflesOf(moves));
}

void BM_CodingRouteFailingRound(benchmark::State& state) { Run(state, "U U L L D D R R", false); }
void BM_CodingRouteTwelveMoves(benchmark::State& state) { Run(state, "U U U U R R U R L L L L", true); }

BENCHMARK(BM_CodingRouteFailingRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodingRouteTwelveMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
