// The space letters' shell: building a level's shell of 600 letters (GenerateSpace: the
// letter templates made into objects, placed and turned) and one aiming frame over it (the
// game's frame step: the letter under the circle, the guide's target, the dwell). Beside
// each, the same sums on plain arrays (the baseline): the 600 places and rotations into a
// vector, and the nearest direction among 600 unit vectors; the ratio is what the objects
// and components cost over that.
#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

#include "bench/BenchSupport.h"
#include "games/letters/K_LLV_SPC/K_LLV_SPC.h"
#include "games/letters/K_LLV_SPC/SpaceTemplates.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using vandoria::K_LLV_SPC;

constexpr float kStep = 1.0f / 64.0f;

// The game, not started, under a camera at the centre, with level 1's English words.
K_LLV_SPC* Game() {
    vandoria::SpaceTemplates::Register();
    engine::Random::InitState(1);
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    auto* camera = view->AddComponent<engine::Camera>();
    view->SetActive(false);
    auto* game = view->AddComponent<K_LLV_SPC>();
    game->cam = camera;
    game->mySpace = engine::GameObject::Create("Space")->transform();
    game->vfs = vandoria::VFS("AssetBundle/SpaceLetters/Prefabs/");
    for (const char* w : {"sun", "ball", "home", "nest", "yeti"}) game->words.push_back({w, "", w});
    return game;
}

// The places and rotations of a shell on plain arrays.
void PlainShell(int n, std::vector<Vector3>& at, std::vector<Quaternion>& turn) {
    at.clear();
    turn.clear();
    for (int f = 0; f < 6; ++f)
        for (int j = 1; j <= n; ++j)
            for (int i = 1; i <= n; ++i) {
                const float a = -1.0f + 2.0f * j / (n + 1), b = -1.0f + 2.0f * i / (n + 1), s = f < 3 ? -1.0f : 1.0f;
                Vector3 p = f % 3 == 0 ? Vector3(a, b, s) : f % 3 == 1 ? Vector3(a, s, b) : Vector3(s, a, b);
                p = p + Vector3(static_cast<float>(engine::Random::Range(-1, 1)), 0.0f, 0.0f);
                p = p.normalized() * engine::Random::Range(11.0f, 15.0f);
                const Quaternion F = Quaternion::LookRotation(-p);
                const Quaternion R = F * Quaternion::Euler(0, 0, static_cast<float>(engine::Random::Range(-180, 180)));
                at.push_back(p);
                turn.push_back(Quaternion::Slerp(F, R, 0.3f));
            }
}

void BM_GenerateSpace(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    K_LLV_SPC* game = Game();
    const auto start = bench::Clock::now();
    double building = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& l : game->generated_letters)
            if (l) engine::Destroy(l->gameObject());
        player.Tick(kStep);
        state.ResumeTiming();
        const auto one = bench::Clock::now();
        game->GenerateSpace();
        building += bench::SecondsSince(one);
    }
    (void)start;
    std::vector<Vector3> at;
    std::vector<Quaternion> turn;
    const int calls = std::max(1, static_cast<int>(state.iterations() / 5));
    const double baseline = bench::SecondsPerCall(
        [&] {
            PlainShell(10, at, turn);
            benchmark::DoNotOptimize(at.data());
        },
        calls);
    bench::ReportRatio(state, "plain", bench::MeasuredPerIteration(state, building), baseline);
    state.counters["letters"] = static_cast<double>(game->generated_letters.size());
}
BENCHMARK(BM_GenerateSpace)->Unit(benchmark::kMillisecond);

void BM_AimingFrame(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    K_LLV_SPC* game = Game();
    game->GenerateSpace();
    game->wordInSpace = u"sun";
    game->beginActivity = true;
    engine::Transform* view = game->transform();
    float yaw = 0;
    const long allocations = bench::Allocations();
    const auto start = bench::Clock::now();
    for (auto _ : state) {
        yaw += 0.5f;
        view->SetRotation(Quaternion::Euler(10.0f, yaw, 0.0f));
        game->Update();
    }
    const double seconds = bench::SecondsSince(start);
    bench::ReportAllocations(state, allocations);
    std::vector<Vector3> dirs;
    std::vector<char16_t> ids;
    for (const auto& l : game->generated_letters) {
        dirs.push_back(l->transform()->position().normalized());
        ids.push_back(l->id);
    }
    const int calls = std::max(1, static_cast<int>(state.iterations() / 5));
    const double baseline = bench::SecondsPerCall(
        [&] {
            yaw += 0.5f;
            const Vector3 d = Quaternion::Euler(10.0f, yaw, 0.0f) * Vector3::forward();
            float best = 0, guide = -1e5f;
            int current = -1, target = -1;
            for (size_t i = 0; i < dirs.size(); ++i) {
                const float x = Vector3::Dot(d, dirs[i]);
                if (x > best && std::acos(std::clamp(x, -1.0f, 1.0f)) * 57.29578f < 12.72f) best = x, current = int(i);
                if (ids[i] == u's' && x > guide) guide = x, target = int(i);
            }
            benchmark::DoNotOptimize(current);
            benchmark::DoNotOptimize(target);
        },
        calls);
    bench::ReportRatio(state, "plain", bench::MeasuredPerIteration(state, seconds), baseline);
    state.counters["letters"] = static_cast<double>(dirs.size());
}
BENCHMARK(BM_AimingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
