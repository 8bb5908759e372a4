// Frames of the linguistic sample world with its citizens walking (the placed ones and ten
// random ones), against the same world without them, in the same run.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/nav/NavMeshSurface.h"

#include "bench/BenchSupport.h"
#include "companion/citizens/AIWorldChar.h"
#include "companion/citizens/AIWorldManager.h"
#include "companion/citizens/CitizenTemplates.h"
#include "core/data/DataManager.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldManager.h"

#include "bench/LinguisticWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The world's lands built and baked as the World scene does, with or without its citizens.
void BuildWorld(engine::Player& player, bool citizens) {
    [[maybe_unused]] vandoria::World* world = benchsupport::BuildLinguisticLands();
    // The companion the citizens look for, out of their reach (no recordings load).
    engine::GameObject* companion = engine::GameObject::Create("Companion");
    companion->tag = "COMPANION";
    companion->transform()->SetPosition({200, 3, 200});
    if (citizens) {
        vandoria::CitizenTemplates::Register();
        auto* manager = engine::GameObject::Create("AIWorldManager")->AddComponent<vandoria::AIWorldManager>();
        vandoria::CitizenTemplates::Load(*manager);
    }
    player.RunUntil(
        [] { return vandoria::WorldManager::instance && vandoria::WorldManager::instance->navMeshesCreated; }, 10.0f,
        kFrame);
    player.RunFor(1.0f, kFrame);  // the citizens spawn and start walking
}

// One player at a time: each measure has its own, ended before the next starts.
double FrameSeconds(bool citizens) {
    engine::StaticReset::RunAll();
    engine::Player player;
    BuildWorld(player, citizens);
    return bench::SecondsPerCall([&] { player.Tick(kFrame); }, 120);
}

void BM_WorldFrameWithCitizens(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const double without = FrameSeconds(false);
    engine::StaticReset::RunAll();
    engine::Player player;
    BuildWorld(player, true);
    const size_t citizens = engine::FindObjectsOfType<vandoria::AIWorldChar>().size();
    const double with = bench::SecondsPerCall([&] { player.Tick(kFrame); }, 120);
    for (auto _ : state) player.Tick(kFrame);
    state.counters["citizens"] = benchmark::Counter(static_cast<double>(citizens));
    bench::ReportRatio(state, "world_without_citizens", with, without);
}
BENCHMARK(BM_WorldFrameWithCitizens)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
