// A frame of the pet runner a minute into its run, the road recycled ahead of the pet many
// times over, beside a frame of the same scene before the countdown ends (the pet idle, no
// piece recycled): the ratio is what running costs. The pet is kept powered so the run never
// ends, which also pulls in the coins near it.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

#include "bench/BenchSupport.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/Challenge_KIN_VIS_Runner_Pets_1.h"
#include "util/scene/PartsTemplate.h"

namespace {

using vandoria::Challenge_KIN_VIS_Runner_Pets_1;
constexpr float kFrame = 1.0f / 60.0f;

Challenge_KIN_VIS_Runner_Pets_1* Runner() {
    vandoria::PartsTemplate::Register();
    engine::Random::InitState(5);
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->tag = "MainCamera";
    engine::GameObject* go = engine::GameObject::Create("runner");
    go->SetActive(false);
    auto* game = go->AddComponent<Challenge_KIN_VIS_Runner_Pets_1>();
    game->cameraTransform = cam->transform();
    for (int i = 0; i < 3; ++i) game->sounds.emplace_back(go->AddComponent<engine::AudioSource>());
    go->SetActive(true);
    return game;
}

void Frame(benchmark::State& state, bool running) {
    engine::Debug::SetLogEnabled(false);
    engine::Player player;
    Challenge_KIN_VIS_Runner_Pets_1* game = Runner();
    player.RunFor(0.5f, kFrame);
    if (running) {
        game->StopAllCoroutines();  // no countdown: straight to the run
        game->gameStatus = Challenge_KIN_VIS_Runner_Pets_1::gamestatus::Playing;
        for (float t = 0; t < 60.0f; t += kFrame) {
            game->powerUpActive = true;
            player.Tick(kFrame);
        }
        if (game->zLastRoadPos < 400.0f) state.SkipWithError("the road was not recycled");
    }
    const long before = bench::Allocations();
    for (auto _ : state) {
        game->powerUpActive = running;
        player.Tick(kFrame);
    }
    bench::ReportAllocations(state, before);
    if (running && game->gameStatus != Challenge_KIN_VIS_Runner_Pets_1::gamestatus::Playing)
        state.SkipWithError("the run ended");
}

void BM_PetRunnerFrameIdle(benchmark::State& state) { Frame(state, false); }
void BM_PetRunnerFrameAMinuteIn(benchmark::State& state) { Frame(state, true); }
BENCHMARK(BM_PetRunnerFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PetRunnerFrameAMinuteIn)->Unit(benchmark::kMicrosecond);

}  // namespace
