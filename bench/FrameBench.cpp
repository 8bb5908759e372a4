// Frames of a scene full of behaviours with Update: on roots and under chains of parents,
// against a plain loop of virtual calls; and a canvas among plain objects.
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

#include "bench/BenchSupport.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BENCH_SANITIZED 1
#endif
#endif
#ifdef BENCH_SANITIZED
// The sanitisers' allocation hooks (their public interface; GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

long bench::Allocations() { return g_allocations.load(std::memory_order_relaxed); }

#ifdef BENCH_SANITIZED
// A sanitiser owns operator new and delete (and checks that each block is freed the way it
// was taken): count every allocation of the program through its hook instead.
namespace {
void CountMalloc(const volatile void*, std::size_t) { g_allocations.fetch_add(1, std::memory_order_relaxed); }
void IgnoreFree(const volatile void*) {}
[[maybe_unused]] const int g_hooked = __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree);
}  // namespace
#else
// Counts every allocation of the program, so a benchmark can show the frame allocates nothing.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kChain = 100;  // depth of each chain of parents

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
};

// The floor: the same work as virtual calls over objects in a vector.
struct PlainSpinner {
    virtual ~PlainSpinner() = default;
    virtual void Update(float dt) { angle += dt; }
    float angle = 0;
};

double PlainUpdates(int n) {
    std::vector<std::unique_ptr<PlainSpinner>> all;
    for (int i = 0; i < n; ++i) all.push_back(std::make_unique<PlainSpinner>());
    return bench::SecondsPerCall(
        [&] {
            for (auto& s : all) s->Update(kFrame);
            benchmark::ClobberMemory();
        },
        20);
}

// n spinners; with chains, each is the child of the one before it, kChain deep.
void Build(int n, bool chains) {
    engine::Transform* parent = nullptr;
    for (int i = 0; i < n; ++i) {
        if (!chains || i % kChain == 0) parent = nullptr;
        engine::GameObject* g = engine::GameObject::Create("spinner", parent);
        g->AddComponent<Spinner>();
        parent = g->transform();
    }
}

double FrameOf(int n, bool chains) {
    engine::Player player;
    Build(n, chains);
    player.Tick(kFrame);
    return bench::SecondsPerCall([&] { player.Tick(kFrame); }, 20);
}

// Baseline: the same updates as virtual calls on plain objects.
void BM_UpdatesOnRoots(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    double seconds = 0;
    {
        engine::Player player;
        Build(n, false);
        player.Tick(kFrame);
        long allocations = bench::Allocations();
        auto start = bench::Clock::now();
        for (auto _ : state) player.Tick(kFrame);
        seconds = bench::SecondsSince(start);
        bench::ReportAllocations(state, allocations);
    }
    bench::ReportRatio(state, "plain", bench::MeasuredPerIteration(state, seconds), PlainUpdates(n));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdatesOnRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Baseline: the same number of behaviours on roots.
void BM_UpdatesUnderParents(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    double seconds = 0;
    {
        engine::Player player;
        Build(n, true);
        player.Tick(kFrame);
        auto start = bench::Clock::now();
        for (auto _ : state) player.Tick(kFrame);
        seconds = bench::SecondsSince(start);
    }
    bench::ReportRatio(state, "roots", bench::MeasuredPerIteration(state, seconds), FrameOf(n, false));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdatesUnderParents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A frame of a scene with one canvas among plain objects: the canvas and event systems
// must not walk the scene.
void BM_FrameWithCanvasAmongObjects(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    engine::GameObject::Create("canvas")->AddComponent<engine::Canvas>();
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("prop");
    player.Tick(kFrame);
    for (auto _ : state) player.Tick(kFrame);
}
BENCHMARK(BM_FrameWithCanvasAmongObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
