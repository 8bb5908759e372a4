// A frame of the ants game's meadow with 50 ants walking their paths, each with its leaf,
// beside a frame of the same meadow and pool with every ant inactive, in the same run.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/render/Camera.h"

#include "bench/BenchSupport.h"
#include "games/social/S1G7_LIE_ANV/ANV_Ant.h"
#include "games/social/S1G7_LIE_ANV/ANV_Paths.h"
#include "games/social/S1G7_LIE_ANV/AntTemplates.h"
#include "util/assets/VFS.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAnts = 50;

// The meadow and the pool of 50 ants from the built-in templates; with `walking`, every ant
// sent along one of the three paths, a tenth of a second apart.
void BuildMeadow(engine::Player& player, bool walking) {
    vandoria::AntTemplates::Register();
    engine::Random::InitState(11);
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->tag = "MainCamera";
    vandoria::VFS prefabs("AssetBundle/S1G7_LIE_ANV/prefabs/");
    const auto antTemplate = prefabs.Get<engine::ObjectTemplate>("animal_ant_animation");
    const auto meadowTemplate = prefabs.Get<engine::ObjectTemplate>("ant_environment");
    if (!antTemplate || !meadowTemplate) return;
    auto* paths = engine::ObjectTemplates::Instantiate(*meadowTemplate)->GetComponent<vandoria::ANV_Paths>();
    std::vector<vandoria::ANV_Ant*> ants;
    for (int i = 0; i < kAnts; ++i) {
        engine::GameObject* go = engine::ObjectTemplates::Instantiate(*antTemplate);
        go->transform()->SetPosition(engine::Vector3(0, 10, 0));
        go->SetActive(false);
        ants.push_back(go->GetComponent<vandoria::ANV_Ant>());
    }
    player.Tick(kFrame);
    if (!walking || !paths) return;
    for (int i = 0; i < kAnts; ++i) {
        vandoria::ANV_Ant* ant = ants[static_cast<size_t>(i)];
        engine::Transform* path = paths->paths[static_cast<size_t>(i) % paths->paths.size()].get();
        ant->path.clear();
        for (int c = 0; c < path->childCount(); ++c) ant->path.emplace_back(path->GetChild(c));
        ant->speed = 0.4f;  // the first level's pace: no ant is home before the measures end
        ant->gameObject()->SetActive(true);
        ant->Walk();
        player.RunFor(0.1f, kFrame);
    }
}

int Walking() {
    int n = 0;
    for (vandoria::ANV_Ant* a : engine::FindObjectsOfType<vandoria::ANV_Ant>())
        n += a->gameObject()->activeSelf() && a->tween ? 1 : 0;
    return n;
}

double FrameSeconds(bool walking) {
    engine::StaticReset::RunAll();
    engine::Player player;
    BuildMeadow(player, walking);
    return bench::SecondsPerCall([&] { player.Tick(kFrame); }, 120);
}

void BM_AntsFrameFiftyWalking(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const double idle = FrameSeconds(false);
    engine::StaticReset::RunAll();
    engine::Player player;
    BuildMeadow(player, true);
    const int walking = Walking();
    if (walking < kAnts) state.SkipWithError("not every ant walks");
    const double with = bench::SecondsPerCall([&] { player.Tick(kFrame); }, 120);
    const long before = bench::Allocations();
    for (auto _ : state) player.Tick(kFrame);
    bench::ReportAllocations(state, before);
    state.counters["walking"] = benchmark::Counter(static_cast<double>(walking));
    bench::ReportRatio(state, "ants_inactive", with, idle);
}
BENCHMARK(BM_AntsFrameFiftyWalking)->Unit(benchmark::kMicrosecond)->Iterations(240);

}  // namespace
