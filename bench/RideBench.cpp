// A frame of the linguistic world with its ride and effector tiles testing their zones and
// the companion bouncing on its trampoline, beside the same world without those tiles: the
// ratio of the two is what the rides cost.
#include <algorithm>
#include <set>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

#include "bench/LinguisticWorld.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldBuilder.h"
#include "companion/world/CompanionWorldCore.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The catalogue ids of the rides, effectors and props the world file places.
const std::set<std::string> kRides = {"LTEJ", "LTETC", "LTETP", "LTEC", "LTETR", "LTESH", "LTESW", "LMSQ", "LVPD"};

void Frame(benchmark::State& state, bool rides) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    vandoria::World* world = benchsupport::LoadLinguisticWorld();
    if (!rides)
        for (auto& land : world->worldData.lands) {
            auto drop = [](auto& tiles) {
                std::erase_if(tiles, [](const auto& t) { return kRides.count(t.type) > 0; });
            };
            drop(land.tilesEffector);
            drop(land.tilesDecoMus);
            drop(land.tilesDecoVis);
        }
    vandoria::CompanionWorldCore* companion = vandoria::BuildWorldCompanion();
    world->CreateLandsInWorld();
    player.RunFor(4.0f, kFrame);  // baked, the companion placed
    // Onto the trampoline of land L2 (or where it would be).
    if (auto* agent = companion->m_companionWorldAgent->GetAgent()) agent->Warp({20, 3, 20});
    player.RunFor(1.0f, kFrame);
    for (auto _ : state) player.Tick(kFrame);
}

void BM_LinguisticWorldFrameWithRides(benchmark::State& state) { Frame(state, true); }
void BM_LinguisticWorldFrameWithoutRides(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_LinguisticWorldFrameWithoutRides)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinguisticWorldFrameWithRides)->Unit(benchmark::kMicrosecond);

}  // namespace
