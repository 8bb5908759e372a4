// A frame of the linguistic world with its town running (cars on their route, lights,
// crossings, the aircraft, the football area) and its characters and props watching the
// companion, beside the same world without the town, the characters and the props: the
// ratio of the two is what they cost.
#include <algorithm>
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

void Frame(benchmark::State& state, bool town) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    vandoria::World* world = benchsupport::LoadLinguisticWorld();
    if (!town)
        for (auto& land : world->worldData.lands) {
            // The town's tile (traffic, aircraft, football) and the characters and props.
            std::erase_if(land.tilesEffector, [](const auto& t) { return t.type == "LTTOWN"; });
            std::erase_if(land.tilesDecoLin, [](const auto& t) { return t.type.rfind("LC", 0) == 0; });
        }
    vandoria::CompanionWorldCore* companion = vandoria::BuildWorldCompanion();
    world->CreateLandsInWorld();
    player.RunFor(4.0f, kFrame);  // baked, the companion placed
    // Into the town's grass block, by the characters and props.
    if (auto* agent = companion->m_companionWorldAgent->GetAgent()) agent->Warp({-1.5f, 3, -18.5f});
    player.RunFor(12.0f, kFrame);  // cars spawned and on their way
    for (auto _ : state) player.Tick(kFrame);
}

void BM_LinguisticWorldFrameWithoutTown(benchmark::State& state) { Frame(state, false); }
void BM_LinguisticWorldFrameWithTown(benchmark::State& state) { Frame(state, true); }
BENCHMARK(BM_LinguisticWorldFrameWithoutTown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinguisticWorldFrameWithTown)->Unit(benchmark::kMicrosecond);

}  // namespace
