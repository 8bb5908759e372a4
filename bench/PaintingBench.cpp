// The painting games' per-frame work: the water cube's physics step at 16 and 32
// subdivisions, and one frame of the template painting's brush (a stroke segment across the
// sheet and the canvas uploaded into its texture) on canvases of 1280 x 800 and 2560 x 1600.
// Beside the brush, a plain copy of the same pixels (the upload alone) is the baseline.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"

#include "bench/BenchSupport.h"
#include "games/visual/K5_GME_PMC/BrushDrawer.h"
#include "games/visual/common/watercube/WaterCube.h"

namespace {

using engine::Vector2;
using engine::Vector3;

void BM_WaterCubeStep(benchmark::State& state) {
    engine::Player player;
    engine::GameObject* go = engine::GameObject::Create("Water");
    auto* w = go->AddComponent<vandoria::WaterCube>();
    w->res = static_cast<int>(state.range(0));
    w->wave_origin = Vector3(1, 0, 0);
    w->wave_origin2 = Vector3(0, 1, 0);
    w->Build();
    for (auto _ : state) {
        w->UpdateFluid(1.0f / 50.0f);
        benchmark::DoNotOptimize(w->u.data());
    }
    state.counters["vertices"] = w->vertexCount();
}
BENCHMARK(BM_WaterCubeStep)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_PaintingFrame(benchmark::State& state) {
    engine::Player player;
    const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
    engine::GameObject* go = engine::GameObject::Create("Paint");
    auto* d = go->AddComponent<vandoria::K5_GME_PMC_Scripts::BrushDrawer>();
    d->Init();
    d->drawingCanvas.Resize(W, H);
    d->texture = std::make_shared<engine::Texture2D>(W, H);
    d->drawingCanvas.pen.emplace(static_cast<int>(0.03f * W * 0.42f), static_cast<int>(0.03f * H * 0.42f), 1.0f);
    d->drawingCanvas.brushNoise = 0.0f;
    d->drawingCanvas.BeginBrushStrokeF(Vector2(0.1f, 0.5f));
    float x = 0.1f;
    // A finger moving about 1/60 of the sheet a frame, back and forth.
    for (auto _ : state) {
        x += 0.016f;
        if (x > 0.9f) x = 0.1f;
        d->drawingCanvas.NextBrushStrokeF(Vector2(x, 0.5f + 0.2f * (x - 0.5f)));
        d->UpdateTexture();
    }
    std::vector<vandoria::Rgba32> copy(d->drawingCanvas.pixels.size());
    const double upload = bench::SecondsPerCall(
        [&] {
            std::memcpy(copy.data(), d->drawingCanvas.pixels.data(), copy.size() * sizeof(vandoria::Rgba32));
            benchmark::DoNotOptimize(copy.data());
        },
        50);
    const double frame = bench::SecondsPerCall(
        [&] {
            d->drawingCanvas.NextBrushStrokeF(Vector2(0.5f, 0.5f));
            d->UpdateTexture();
        },
        50);
    bench::ReportRatio(state, "copy", frame, upload);
}
BENCHMARK(BM_PaintingFrame)->Args({1280, 800})->Args({2560, 1600})->Unit(benchmark::kMicrosecond);

}  // namespace
