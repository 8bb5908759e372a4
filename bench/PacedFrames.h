#pragma once
// Frames ticked at 60 a second, timed on the main thread by the wall clock and by the
// thread's own time (a loaded machine's other threads taking its core do not count), for
// the benchmarks of a world's worst frame.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/Player.h"

#include "bench/BenchSupport.h"

namespace bench {

struct PacedFrames {
    double worst = 1e30, p95 = 1e30;        // wall time, seconds
    double cpuWorst = 1e30, cpuP95 = 1e30;  // the main thread's own time
    double cpuMean = 1e30;
};

inline double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Ticks `player` `frames` times at 60 a second, `before(f)` ahead of frame f.
inline PacedFrames TickPaced(engine::Player& player, int frames, const std::function<void(int)>& before) {
    std::vector<double> ticks, cpu;
    auto next = Clock::now();
    for (int f = 0; f < frames; ++f) {
        before(f);
        const auto start = Clock::now();
        const double cpuStart = ThreadSeconds();
        player.Tick(1.0f / 60);
        cpu.push_back(ThreadSeconds() - cpuStart);
        ticks.push_back(SecondsSince(start));
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    std::sort(ticks.begin(), ticks.end());
    std::sort(cpu.begin(), cpu.end());
    double sum = 0;
    for (double c : cpu) sum += c;
    PacedFrames out;
    out.worst = ticks.back();
    out.p95 = ticks[ticks.size() * 95 / 100];
    out.cpuWorst = cpu.back();
    out.cpuP95 = cpu[cpu.size() * 95 / 100];
    out.cpuMean = sum / static_cast<double>(cpu.size());
    return out;
}

// Each figure the best of the runs (a loaded machine preempts a frame now and then).
inline void KeepBest(PacedFrames& best, const PacedFrames& f) {
    best.worst = std::min(best.worst, f.worst);
    best.p95 = std::min(best.p95, f.p95);
    best.cpuWorst = std::min(best.cpuWorst, f.cpuWorst);
    best.cpuP95 = std::min(best.cpuP95, f.cpuP95);
    best.cpuMean = std::min(best.cpuMean, f.cpuMean);
}

inline void ReportFrames(benchmark::State& state, const std::string& name, const PacedFrames& measured,
                         const PacedFrames& baseline) {
    ReportRatio(state, name, measured.worst, baseline.worst);
    ReportRatio(state, name + "_p95", measured.p95, baseline.p95);
    ReportRatio(state, name + "_cpu", measured.cpuWorst, baseline.cpuWorst);
    ReportRatio(state, name + "_cpu_p95", measured.cpuP95, baseline.cpuP95);
    ReportRatio(state, name + "_cpu_mean", measured.cpuMean, baseline.cpuMean);
}

}  // namespace bench
