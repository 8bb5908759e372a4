// The jiggle chain's physics step for 10, 100 and 1,000 bones (chains of ten hanging from one
// root, each bone also tied to its neighbour chain's bone), called as the player calls it at a
// fixed step of 1/64 s. Beside it, the same maths on plain arrays of vectors with a plain
// generator (the baseline); the ratio is what the component costs over the bare arithmetic.
// allocs_per_frame shows that a step takes no memory.
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

#include "bench/BenchSupport.h"
#include "util/motion/MultiJiggleBones.h"

namespace {

using engine::Vector3;
constexpr float kStep = 1.0f / 64.0f;

// Chains of ten below the root, bone j of chain c tied to bone j of chain c - 1.
vandoria::MultiJiggleBones* BuildChains(int bones) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* jiggle = root->AddComponent<vandoria::MultiJiggleBones>();
    std::vector<vandoria::MultiJiggleBone*> previous;
    for (int c = 0; c * 10 < bones; ++c) {
        std::vector<vandoria::MultiJiggleBone*> chain;
        engine::Transform* up = root->transform();
        for (int j = 0; j < 10 && c * 10 + j < bones; ++j) {
            engine::GameObject* g = engine::GameObject::Create("Bone", up);
            g->transform()->SetPosition(Vector3(0.3f * c, -0.5f * (j + 1), 0));
            auto* bone = g->AddComponent<vandoria::MultiJiggleBone>();
            if (j < static_cast<int>(previous.size())) bone->attatch.emplace_back(previous[j]);
            chain.push_back(bone);
            up = g->transform();
        }
        previous = chain;
    }
    return jiggle;
}

// The same step on plain arrays: prediction with jitter, the passes, the commit.
struct PlainChain {
    struct Link {
        int a, b;
        float l, k;
    };
    std::vector<glm::vec3> X, P, V, T;
    std::vector<float> w;
    std::vector<Link> links;
    std::mt19937 random{48};
    std::normal_distribution<float> normal;

    explicit PlainChain(const vandoria::MultiJiggleBones& from)
        : X(from.X.begin(), from.X.end()),
          P(from.P.begin(), from.P.end()),
          V(from.V.begin(), from.V.end()),
          T(from.T.begin(), from.T.end()),
          w(from.w) {
        for (const auto& l : from.links) links.push_back({l.a, l.b, l.l, l.k});
    }
    void Step(const glm::vec3& root) {
        const float damping = 0.0001f, noise = 0.003f, stiffness = 0.2f;
        const int iterations = 8;
        for (std::size_t i = 0; i < X.size(); ++i) {
            V[i] *= 1.0f - damping;
            const glm::vec3 n = glm::normalize(glm::vec3(normal(random), normal(random), normal(random)) + 1e-9f);
            P[i] = X[i] + V[i] * kStep + n * noise;
        }
        const float pull = 1.0f - std::pow(1.0f - stiffness, 1.0f / iterations);
        for (int pass = 0; pass < iterations; ++pass) {
            for (std::size_t i = 0; i < X.size(); ++i) P[i] += (T[i] + root - P[i]) * (pull * w[i]);
            for (const Link& link : links) {
                const glm::vec3 d = P[link.a] - P[link.b];
                const float D = glm::length(d);
                if (!(D > 1e-6f)) continue;
                const glm::vec3 c = d * (link.k * (link.l - D) / D);
                const float W = w[link.a] + w[link.b];
                P[link.a] += c * (w[link.a] / W);
                P[link.b] -= c * (w[link.b] / W);
            }
        }
        for (std::size_t i = 0; i < X.size(); ++i) {
            V[i] = (P[i] - X[i]) / kStep;
            X[i] = P[i];
        }
    }
};

void BM_JiggleStep(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int bones = static_cast<int>(state.range(0));
    engine::Player player;
    player.clock().fixedDeltaTime = kStep;
    vandoria::MultiJiggleBones* jiggle = BuildChains(bones);
    player.Tick(kStep);  // the start and one step; deltaTime is the step from now on
    PlainChain plain(*jiggle);
    const glm::vec3 root = jiggle->transform()->position();

    const long allocations = bench::Allocations();
    const auto start = bench::Clock::now();
    for (auto _ : state) jiggle->FixedUpdate();
    const double seconds = bench::SecondsSince(start);
    bench::ReportAllocations(state, allocations);
    benchmark::DoNotOptimize(jiggle->X.data());

    const int calls = std::max(1, static_cast<int>(state.iterations() / 5));
    const double baseline = bench::SecondsPerCall([&] { plain.Step(root); }, calls);
    benchmark::DoNotOptimize(plain.X.data());
    bench::ReportRatio(state, "plain", bench::MeasuredPerIteration(state, seconds), baseline);
    state.counters["links"] = static_cast<double>(jiggle->links.size());
    state.SetItemsProcessed(state.iterations() * bones);
}
BENCHMARK(BM_JiggleStep)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
