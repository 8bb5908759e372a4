// A chain of ten loopback requests awaited by a routine, in frames. Between frames the loop
// idles 2 ms, as a frame's spare time would. The baseline is one frame per request (the
// ratio is frames per chain over ten); the same chain pumped by hand is shown for its time.
// The loopback server closes each connection, so every request connects anew.
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"

#include "bench/BenchSupport.h"
#include "support/LoopbackServer.h"

namespace {

constexpr int kChainLength = 10;
constexpr auto kIdle = std::chrono::milliseconds(2);
constexpr int kPollMs = 20;

struct Chain : engine::Behaviour {
    std::string url;
    int done = 0;
    engine::Routine Run() {
        for (int i = 0; i < kChainLength; ++i) {
            auto request = engine::WebRequest::Get(url);
            co_await request->Send();
            if (request->result() == engine::WebRequest::Result::Success) ++done;
        }
    }
};

double HandPumpedChain(const std::string& url) {
    engine::Player player;
    auto start = bench::Clock::now();
    for (int i = 0; i < kChainLength; ++i) {
        auto op = engine::WebRequest::Get(url)->Send();
        while (!op->isDone()) {
            engine::WebRequest::PumpAll();
            engine::WebRequest::Poll(kPollMs);
        }
    }
    return bench::SecondsSince(start);
}

void BM_RequestChainInFrames(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    testsupport::LoopbackServer server;
    server.On("GET", "/item", testsupport::CannedResponse(200, R"({"ok":true})"));
    const std::string url = server.baseUrl() + "/item";
    double seconds = 0;
    long frames = 0;
    bool allDone = true;
    for (auto _ : state) {
        engine::Player player;
        auto* chain = engine::GameObject::Create("chain")->AddComponent<Chain>();
        chain->url = url;
        auto start = bench::Clock::now();
        chain->StartCoroutine(chain->Run());
        int n = 0;
        while (chain->done < kChainLength && n < 100 * kChainLength) {
            player.Tick(1.0f / 60);
            ++n;
            std::this_thread::sleep_for(kIdle);
        }
        seconds += bench::SecondsSince(start);
        frames += n;
        allDone = allDone && chain->done == kChainLength;
    }
    if (!allDone) state.SkipWithError("a request of the chain failed");
    const double perChain = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["frames_per_chain"] = benchmark::Counter(perChain);
    state.counters["x_one_frame_each"] = benchmark::Counter(perChain / kChainLength);
    double hand = 1e30;
    for (int i = 0; i < 5; ++i) hand = std::min(hand, HandPumpedChain(url));
    state.counters["hand_pumped_us"] = benchmark::Counter(hand * 1e6);
    state.counters["in_frames_us"] = benchmark::Counter(bench::MeasuredPerIteration(state, seconds) * 1e6);
}
BENCHMARK(BM_RequestChainInFrames)->Unit(benchmark::kMillisecond);

}  // namespace
