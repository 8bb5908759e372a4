#pragma once
// Helpers shared by the benchmarks: a baseline timed in the same run, and the ratio to it.
#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds per call of fn: the best of `rounds` runs of `calls` calls each.
template <class F>
double SecondsPerCall(F&& fn, int calls, int rounds = 5) {
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        auto start = Clock::now();
        for (int i = 0; i < calls; ++i) fn();
        best = std::min(best, SecondsSince(start) / calls);
    }
    return best;
}

// Reports the baseline (microseconds per iteration) and the ratio of the measured figure
// to it as counters of the benchmark, so each line shows both.
inline void ReportRatio(benchmark::State& state, const std::string& name, double measured, double baseline) {
    state.counters[name + "_us"] = benchmark::Counter(baseline * 1e6);
    state.counters["x_" + name] = benchmark::Counter(baseline > 0 ? measured / baseline : 0.0);
}

// Heap allocations made so far by the whole program (counted by the benchmark binary's
// operator new; in a sanitised build, every allocation the sanitiser's hook sees).
long Allocations();

// Reports the heap allocations per iteration made since `before`.
inline void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Allocations() - before) / static_cast<double>(std::max<int64_t>(1, state.iterations())));
}

// Seconds per iteration of the benchmark's own loop, as Google Benchmark timed it.
inline double MeasuredPerIteration(const benchmark::State& state, double seconds) {
    return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
}

}  // namespace bench
