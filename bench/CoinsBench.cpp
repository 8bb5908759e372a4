// Frames of the linguistic sample world with coins on every land (a new round, once the lands
// have filled) against the same world with no coins this visit, in the same run.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/nav/NavMeshSurface.h"

#include "bench/BenchSupport.h"
#include "core/data/DataManager.h"
#include "world/lands/Land.h"
#include "world/lands/TileCoin.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldManager.h"

#include "bench/LinguisticWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The world's lands built and baked as the World scene does; with coins, a new round fills
// every land before the frames are measured.
void BuildWorld(engine::Player& player, bool coins) {
    [[maybe_unused]] vandoria::World* world = benchsupport::BuildLinguisticLands();
    player.RunUntil(
        [] { return vandoria::WorldManager::instance && vandoria::WorldManager::instance->navMeshesCreated; }, 10.0f,
        kFrame);
    if (coins) vandoria::WorldManager::instance->GenerateCoinsByNew();
    player.RunFor(15.0f, kFrame);  // candidates after 1.5 s, a pass every 0.8 s
}

size_t CoinsLying() { return engine::FindObjectsOfType<vandoria::TileCoin>().size(); }

double FrameSeconds(bool coins) {
    engine::StaticReset::RunAll();
    engine::Player player;
    BuildWorld(player, coins);
    return bench::SecondsPerCall([&] { player.Tick(kFrame); }, 120);
}

void BM_WorldFrameWithCoins(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const double without = FrameSeconds(false);
    engine::StaticReset::RunAll();
    engine::Player player;
    BuildWorld(player, true);
    const size_t coins = CoinsLying();
    const double with = bench::SecondsPerCall([&] { player.Tick(kFrame); }, 120);
    for (auto _ : state) player.Tick(kFrame);
    state.counters["coins"] = benchmark::Counter(static_cast<double>(coins));
    bench::ReportRatio(state, "world_without_coins", with, without);
}
BENCHMARK(BM_WorldFrameWithCoins)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
