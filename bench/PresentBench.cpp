// Drawing a frame of 200 images and 100 texts (glyph cache warm) in memory with SDL's
// software renderer, beside the same frame run headless.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/present/DrawListBuilder.h"
#include "engine/present/OffscreenRenderer.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;

constexpr int kImages = 200;
constexpr int kTexts = 100;

// A 1280 x 720 overlay canvas with a grid of coloured images and short labels.
void BuildUi() {
    // The same size as the offscreen target that BM_DrawnFrameOfUi opens.
    Screen::SetResolution(1280, 720);
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>();
    Transform* root = go->transform();
    for (int i = 0; i < kImages; ++i) {
        RectTransform* rt = RectTransform::Create("image", root);
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
        rt->SetSizeDelta(Vector2(48, 48));
        // Twenty to a row, 60 apart: image 37 is in column 17 of row 1, at (1060, 100). The last
        // lands at (1180, 580), still on the canvas.
        rt->SetAnchoredPosition(Vector2(40.0f + (i % 20) * 60.0f, 40.0f + (i / 20) * 60.0f));
        // The colours repeat every ten images, and the alpha of 0.8 makes each one blend with what
        // lies under it.
        rt->gameObject()->AddComponent<Image>()->color = Color(0.1f * (i % 10), 0.5f, 1.0f - 0.1f * (i % 10), 0.8f);
    }
    for (int i = 0; i < kTexts; ++i) {
        RectTransform* rt = RectTransform::Create("text", root);
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
        rt->SetSizeDelta(Vector2(110, 24));
        // Ten to a row at the same row heights as the images, so the labels lie over them.
        rt->SetAnchoredPosition(Vector2(60.0f + (i % 10) * 120.0f, 40.0f + (i / 10) * 60.0f));
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = "Label " + std::to_string(i);
        t->fontSize = 18;
    }
    Canvas::ForceUpdateCanvases();
}

void BM_HeadlessFrameOfUi(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Player player;
    BuildUi();
    // One frame ahead of the loop, so that first-frame work is not timed.
    player.Tick(1.0f / 60);
    for (auto _ : state) player.Tick(1.0f / 60);
}
BENCHMARK(BM_HeadlessFrameOfUi)->Unit(benchmark::kMicrosecond);

// Times the building of the list alone: the UI stands still, as no frame runs inside the loop, and
// one list is reused throughout.
void BM_DrawListOfUi(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Player player;
    BuildUi();
    player.Tick(1.0f / 60);
    DrawList list;
    for (auto _ : state) {
        DrawListBuilder::Build(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_DrawListOfUi)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrameOfUi(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Player player;
    BuildUi();
    auto target = OffscreenRenderer::Open(1280, 720);
    // Without a renderer the benchmark is reported as skipped, before its loop starts.
    if (!target) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    player.Tick(1.0f / 60);
    target->DrawScene();  // warms the glyph cache
    for (auto _ : state) {
        // The tick is timed along with the drawing, so the difference from BM_HeadlessFrameOfUi is
        // the cost of drawing.
        player.Tick(1.0f / 60);
        target->DrawScene();
    }
}
BENCHMARK(BM_DrawnFrameOfUi)->Unit(benchmark::kMicrosecond);

}  // namespace
