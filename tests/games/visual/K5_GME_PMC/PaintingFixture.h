#pragma once
// The template-painting game on its real scene, opened through the Loader's bundle road like
// its portal does, played as a person does: options, tools, undo and redo tapped, strokes
// drawn with a finger on the sheet.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/visual/K5_GME_PMC/BrushDrawer.h"
#include "games/visual/K5_GME_PMC/ColorSelector.h"
#include "games/visual/K5_GME_PMC/K5_GME_PMC.h"
#include "games/visual/K5_GME_PMC/K5_GME_PMCScene.h"
#include "games/visual/K5_GME_PMC/ToolBar.h"
#include "games/visual/K5_GME_PMC/UITemplateDrawOption.h"
#include "support/activity/ActivityRoadFixture.h"

namespace paintingtest {

using namespace engine;
using namespace vandoria;
using namespace vandoria::K5_GME_PMC_Scripts;

class PaintingTest : public activitysupport::ActivityRoadTest {
protected:
    PaintingTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_GME_PMC::CODE, K5_GME_PMCScene::Build);
        Random::InitState(5);
        LocalClock::Set(LocalDateTime{2024, 5, 1, 10, 20, 30});
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_GME_PMC>(K5_GME_PMC::CODE);
        ASSERT_TRUE(game);
        Frames(2);
    }
    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    static Vector2 CentreOf(Transform* t) { return dynamic_cast<RectTransform*>(t)->GetScreenRect().center(); }

    // The option of the shown selector whose picture id is `id` ("" for the blank page).
    UITemplateDrawOption* Option(RectTransform* content, const std::string& id, TypeTemplateOption type) const {
        for (auto* o : content->GetComponentsInChildren<UITemplateDrawOption>())
            if (o->type == type && o->idImage == id && o->gameObject()->name != "filler") return o;
        return nullptr;
    }
    // A tap a little below the option's top, where a card shows even when it runs off screen.
    void TapOption(UITemplateDrawOption* o) {
        ASSERT_TRUE(o) << "no such option";
        const Rect r = o->GetComponent<RectTransform>()->GetScreenRect();
        const float top = std::min(r.y + r.height, 800.0f);
        Tap(Vector2(r.center().x, top - 120.0f));
    }
    void TapTool(const std::string& name) {
        ToolButton* b = game->toolBar->Named(name);
        ASSERT_TRUE(b) << name;
        Tap(CentreOf(b->transform()));
    }
    Rect Sheet() const { return game->drawer->image->GetComponent<RectTransform>()->GetScreenRect(); }
    Vector2 OnSheet(float u, float v) const {
        const Rect r = Sheet();
        return Vector2(r.x + u * r.width, r.y + v * r.height);
    }
    // A finger stroke across the sheet at height v, from u0 to u1.
    void Stroke(float v, float u0 = 0.1f, float u1 = 0.9f, int steps = 12) {
        Drag(OnSheet(u0, v), OnSheet(u1, v), steps);
        Frames(1);
    }
    // Painted pixels (alpha above half) of the canvas.
    int Painted() const {
        int n = 0;
        for (const auto& p : game->drawer->drawingCanvas.pixels) n += p.a > 128;
        return n;
    }
    Rgba32 PixelAt(float u, float v) const {
        const DCanvas& c = game->drawer->drawingCanvas;
        const int x = std::clamp(static_cast<int>(u * c.w), 0, c.w - 1),
                  y = std::clamp(static_cast<int>(v * c.h), 0, c.h - 1);
        return c.pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * c.w];
    }

    Ref<K5_GME_PMC> game;
};

}  // namespace paintingtest
