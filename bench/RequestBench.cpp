// Unpaced requests, one after another and eight at a time, beside a raw libcurl loop over
// the same server. And a chain of ten loopback requests awaited by a routine, in frames. Between frames the loop
// idles 2 ms, as a frame's spare time would. The baseline is one frame per request (the
// ratio is frames per chain over ten); the same chain pumped by hand is shown for its time.
// The loopback server closes each connection, so every request connects anew.
#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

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

namespace {

constexpr int kRequests = 200;
constexpr int kConcurrent = 8;

// range(0) requests at a time, kRequests in all, pumped by hand as fast as they go.
double EngineRequests(const std::string& url, int atOnce) {
    engine::Player player;
    auto start = bench::Clock::now();
    for (int done = 0; done < kRequests; done += atOnce) {
        std::vector<std::shared_ptr<engine::WebRequestAsyncOperation>> ops;
        for (int i = 0; i < atOnce; ++i) ops.push_back(engine::WebRequest::Get(url)->Send());
        auto pending = [&ops] {
            return std::any_of(ops.begin(), ops.end(), [](const auto& op) { return !op->isDone(); });
        };
        while (pending()) {
            engine::WebRequest::PumpAll();
            engine::WebRequest::Poll(kPollMs);
        }
    }
    return bench::SecondsSince(start);
}

// The same with libcurl's multi interface and nothing around it.
double RawCurlRequests(const std::string& url, int atOnce) {
    CURLM* multi = curl_multi_init();
    auto start = bench::Clock::now();
    for (int done = 0; done < kRequests; done += atOnce) {
        std::vector<CURL*> easies;
        for (int i = 0; i < atOnce; ++i) {
            CURL* e = curl_easy_init();
            curl_easy_setopt(e, CURLOPT_URL, url.c_str());
            curl_easy_setopt(
                e, CURLOPT_WRITEFUNCTION, +[](char*, size_t s, size_t n, void*) { return s * n; });
            curl_multi_add_handle(multi, e);
            easies.push_back(e);
        }
        int running = 1;
        while (running > 0) {
            curl_multi_perform(multi, &running);
            if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
        }
        for (CURL* e : easies) {
            curl_multi_remove_handle(multi, e);
            curl_easy_cleanup(e);
        }
    }
    const double s = bench::SecondsSince(start);
    curl_multi_cleanup(multi);
    return s;
}

// range(0): requests in flight at once (1 is one after another).
void BM_UnpacedRequests(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    testsupport::LoopbackServer server;
    server.On("GET", "/item", testsupport::CannedResponse(200, R"({"ok":true})"));
    const std::string url = server.baseUrl() + "/item";
    const int atOnce = static_cast<int>(state.range(0));
    // Best runs on both sides: a burst of connections now and then overflows the server's
    // backlog and waits out the kernel's one-second retry, whoever sends it.
    double measured = 1e30;
    for (auto _ : state) {
        const double s = EngineRequests(url, atOnce);
        state.SetIterationTime(s);
        measured = std::min(measured, s);
    }
    double raw = 1e30;
    for (int i = 0; i < 3; ++i) raw = std::min(raw, RawCurlRequests(url, atOnce));
    bench::ReportRatio(state, "raw_libcurl", measured, raw);
    state.counters["requests_per_s"] = benchmark::Counter(kRequests / measured);
}
BENCHMARK(BM_UnpacedRequests)->Arg(1)->Arg(kConcurrent)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
