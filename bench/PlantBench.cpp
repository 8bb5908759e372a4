// The plant life-cycle game's stems: building the default plant (the shape of seed 1, every
// stem's tube mesh of the plant and its roots) and one frame of growing it, at 20 and 40
// curve samples per segment. Beside each, the same work on plain arrays (the baseline): the
// curve samples, frames and rings of every stem into vectors, and the grown length and leaf
// scale of every stem into a flat list; the ratio is what the components cost over that.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/ObjectTemplates.h"

#include "bench/BenchSupport.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVP.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVPTemplates.h"
#include "util/math/MathUtils.h"
#include "util/scene/SceneUtils.h"

namespace {

using engine::Vector3;
using vandoria::K5_LNL_CVP;
using vandoria::Plant;

// A power of two, so adding it up in a float stays exact over the range of times used here.
constexpr float kStep = 1.0f / 64.0f;

// The game hidden with its backdrop, its plant and roots shaped from seed 1.
K5_LNL_CVP* Shaped(int samples) {
    vandoria::K5_LNL_CVPTemplates::Register();
    // Seeded on each call, so that the runs at 20 and 40 samples start from the same random
    // sequence.
    engine::Random::InitState(1);
    engine::GameObject* go = engine::GameObject::Create("game");
    go->SetActive(false);
    auto* game = go->AddComponent<K5_LNL_CVP>();
    vandoria::VFS prefabs(std::string(K5_LNL_CVP::BUILT_IN) + "Prefabs/");
    game->backdrop = engine::ObjectTemplates::Instantiate(*prefabs.Get<engine::ObjectTemplate>("BG"));
    game->plantBase = vandoria::SceneUtils::GetObject(game->backdrop->transform(), "tallbase");
    game->budPrefab = prefabs.Get<engine::ObjectTemplate>("bud");
    game->leavePrefab = prefabs.Get<engine::ObjectTemplate>("leave");
    game->BuildRoots();
    game->BuildStem();
    // Set once both plants exist and before the callers run Init, the step that BM_PlantBuild
    // times.
    game->plant->tallResolution = game->roots->tallResolution = samples;
    return game;
}

// Goes depth first, each stem before its children, and passes the specs by reference, so a visitor
// may change them.
void Specs(Plant::TallSpec& s, const std::function<void(Plant::TallSpec&)>& visit) {
    visit(s);
    for (auto& c : s.childrem) Specs(c, visit);
}

// One stem's tube on plain vectors, as the stem builds it.
struct PlainTube {
    // The vectors outlive a Build and keep their capacity, so once the largest stem has been
    // built, later calls need no new memory for them.
    std::vector<Vector3> v, mv, mn;
    std::vector<float> W;
    std::vector<engine::Vector2> uv;
    std::vector<int> tris;
    // The curve c needs at least one point. With n points there are (n - 1) * res + 1 samples,
    // each with a ring of resx vertices: 4 points at res 20 and resx 10 give 61 samples, 610
    // vertices and 1200 triangles.
    void Build(const std::vector<Vector3>& c, int res, int resx) {
        const int n = static_cast<int>(c.size());
        v.clear();
        for (int i = 0; i + 1 < n; ++i)
            for (int j = 0; j < res; ++j)
                v.push_back(vandoria::MathUtils::CatmullRom3D(c[std::max(i - 1, 0)], c[i], c[i + 1],
                                                              c[std::min(i + 2, n - 1)], float(j) / res));
        // Each segment stops short of its end, which the next one supplies as its first sample.
        // The last segment has no successor, so the final point is added here.
        v.push_back(c.back());
        const int N = static_cast<int>(v.size());
        W.assign(N, 0);
        mv.assign(N * resx, Vector3());
        mn.assign(N * resx, Vector3());
        uv.assign(N * resx, engine::Vector2());
        Vector3 r(-1, 0, 0);
        for (int k = 0; k < N; ++k) {
            // The direction runs from the previous sample to the next; at either end the sample
            // itself stands in for the missing neighbour.
            const Vector3 t = Vector3(v[std::min(k + 1, N - 1)] - v[std::max(k - 1, 0)]).normalized();
            const Vector3 m = Vector3::Cross(t, r).normalized();
            // This is the previous r with its part along t removed. Carrying it from ring to ring
            // keeps the rings from twisting against each other along a bend.
            r = Vector3::Cross(m, t);
            // Length along the curve so far, which becomes the second texture coordinate.
            if (k > 0) W[k] = W[k - 1] + Vector3::Distance(v[k], v[k - 1]);
            for (int j = 0; j < resx; ++j) {
                const float a = 2 * engine::Mathf::PI * j / resx;
                // All vertices of a ring sit on the curve itself; only their normals fan out
                // around it.
                mv[k * resx + j] = v[k];
                mn[k * resx + j] = Vector3(m * std::sin(a) + r * std::cos(a)).normalized();
                uv[k * resx + j] = engine::Vector2(float(j) / resx, W[k]);
            }
        }
        tris.clear();
        for (int k = 0; k + 1 < N; ++k)
            for (int j = 0; j < resx; ++j) {
                // Wraps the last vertex to the first to close the ring: with resx 10, vertex 9
                // joins vertex 0.
                const int j2 = (j + 1) % resx;
                tris.insert(tris.end(), {j + k * resx, j2 + k * resx, j2 + (k + 1) * resx, j + k * resx,
                                         j2 + (k + 1) * resx, j + (k + 1) * resx});
            }
    }
};

// Init needs a fresh plant each round, so the clock is read around Init alone and the teardown
// stays out of the sum.
void BM_PlantBuild(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int samples = static_cast<int>(state.range(0));
    engine::Player player;
    K5_LNL_CVP* game = Shaped(samples);
    Plant* plants[2] = {game->plant.get(), game->roots.get()};
    std::vector<std::vector<Vector3>> curves;
    // The control points are copied out, so the baseline still has its curves whatever the rounds
    // do to the plants.
    for (Plant* p : plants) Specs(p->mainTallSpec, [&](Plant::TallSpec& s) { curves.push_back(s.controlPoints); });

    double seconds = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        for (Plant* p : plants) p->Init();
        seconds += bench::SecondsSince(start);
        state.PauseTiming();
        for (Plant* p : plants) {
            // The leaves go back to the scene; the stems go.
            Specs(p->mainTallSpec, [](Plant::TallSpec& s) {
                if (s.leave) s.leave->transform()->SetParent(nullptr, false);
            });
            if (p->mainTallSpec.tall) engine::Destroy(p->mainTallSpec.tall->gameObject());
        }
        player.Tick(kStep);
        state.ResumeTiming();
    }
    PlainTube plain;
    // The baseline runs a fifth as often, but at least once: 100 iterations give 20 calls, 3 give
    // 1.
    const int calls = std::max(1, static_cast<int>(state.iterations() / 5));
    const double baseline = bench::SecondsPerCall(
        [&] {
            for (const auto& c : curves) plain.Build(c, samples, 10);
            benchmark::DoNotOptimize(plain.tris.data());
        },
        calls);
    bench::ReportRatio(state, "plain", bench::MeasuredPerIteration(state, seconds), baseline);
    state.counters["stems"] = static_cast<double>(curves.size());
}
BENCHMARK(BM_PlantBuild)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// Init runs once, before the timing, so the loop measures UpdateTall and nothing of the building.
void BM_PlantGrowFrame(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int samples = static_cast<int>(state.range(0));
    engine::Player player;
    K5_LNL_CVP* game = Shaped(samples);
    Plant* plants[2] = {game->plant.get(), game->roots.get()};
    for (Plant* p : plants) p->Init();
    // The same tree as a flat list: start, length and the two outputs.
    struct Flat {
        float time, length, pos, scale;
        int parent;
        bool leaf;
    };
    std::vector<Flat> flat;
    for (Plant* p : plants) {
        // A std::function, because the lambda has to call itself by name.
        std::function<void(Plant::TallSpec&, int)> add = [&](Plant::TallSpec& s, int parent) {
            const int at = static_cast<int>(flat.size());
            // Read after Init; a stem without a tall counts as length 0. Pushing it before its
            // children keeps every parent at a lower index.
            flat.push_back({s.time, s.tall ? s.tall->totalLength : 0, 0, 0, parent, static_cast<bool>(s.leave)});
            for (auto& c : s.childrem) add(c, at);
        };
        add(p->mainTallSpec, -1);
    }
    // Each stem's own clock, sized once so that the baseline loop allocates nothing.
    std::vector<float> local(flat.size());

    float t = 0;
    // Counted from here, so the setup's allocations stay out of the report.
    const long allocations = bench::Allocations();
    const auto start = bench::Clock::now();
    for (auto _ : state) {
        // Runs from 0 to 12.015625, the first step past 12, then starts over: a cycle of 770
        // frames.
        t = t > 12 ? 0 : t + kStep;
        for (Plant* p : plants) p->UpdateTall(p->mainTallSpec, t);
    }
    const double seconds = bench::SecondsSince(start);
    bench::ReportAllocations(state, allocations);
    const int calls = std::max(1, static_cast<int>(state.iterations() / 5));
    const double baseline = bench::SecondsPerCall(
        [&] {
            t = t > 12 ? 0 : t + kStep;
            for (size_t i = 0; i < flat.size(); ++i) {
                Flat& f = flat[i];
                // One pass is enough, as the parent's clock is already set. At t = 5, a root with
                // time 1 reads 4, and its child with time 1.5 reads 2.5.
                local[i] = (f.parent < 0 ? t : local[f.parent]) - f.time;
                f.pos = std::min(f.length + 1.0f, local[i]);
                // A leaf starts to open once the clock passes the stem's length and is full 2
                // later: clock 2.5 on length 2 gives 0.25.
                if (f.leaf) f.scale = std::clamp((local[i] - f.length) / 2.0f, 0.0f, 1.0f);
            }
            benchmark::DoNotOptimize(flat.data());
        },
        calls);
    bench::ReportRatio(state, "plain", bench::MeasuredPerIteration(state, seconds), baseline);
    state.counters["stems"] = static_cast<double>(flat.size());
}
BENCHMARK(BM_PlantGrowFrame)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
