#pragma once
// The right-colour game on its real scene, opened through the Loader's bundle road like a
// portal does, and played as a person does: colour buttons tapped, the picture painted by
// finger strokes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/visual/K5_LVN_DCC/ColorButton.h"
#include "games/visual/K5_LVN_DCC/ColorPalette.h"
#include "games/visual/K5_LVN_DCC/Drawer.h"
#include "games/visual/K5_LVN_DCC/K5_LVN_DCC.h"
#include "games/visual/K5_LVN_DCC/K5_LVN_DCCScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace colourtest {

using namespace engine;
using namespace vandoria;
using namespace vandoria::K5_LVN_DCC_Scripts;

class ColourTest : public activitysupport::ActivityRoadTest {
protected:
    ColourTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_LVN_DCC::CODE, K5_LVN_DCCScene::Build);
        Random::InitState(11);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    static K5_LVN_DCC* Game() { return FindObjectOfType<K5_LVN_DCC>(); }

    void Open() {
        game = OpenGame<K5_LVN_DCC>(K5_LVN_DCC::CODE);
        ASSERT_TRUE(game);
    }
    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    // Waits until the row takes presses (the blocker off, the buttons in place).
    void UntilRow() {
        ASSERT_TRUE(
            StepUntil([&] { return game && !game->blocker->enabled() && game->palette->correct_button; }, 64 * 30))
            << "the colour row never took presses";
        Seconds(1.0f);  // the buttons spring into place
    }
    ColorButton* Right() const { return game->palette->correct_button.get(); }
    ColorButton* AWrong() const {
        for (const auto& b : game->palette->incorrect_buttons)
            if (b) return b.get();
        return nullptr;
    }
    void Press(ColorButton* b) {
        ASSERT_TRUE(b) << "no such button";
        Tap(CentreOf(b));
    }
    bool Painting() const {
        return game->drawer->stateMachine &&
               std::dynamic_pointer_cast<Drawer::DrawingState>(game->drawer->stateMachine->state) != nullptr;
    }
    // A zig-zag stroke over the drawing area, rows `rows` apart in canvas fractions, one
    // frame a point, from the row `from` to `to`.
    void Paint(float rowStep, float from = 0.0f, float to = 1.0f) {
        const Rect r = game->drawer->image->GetComponent<RectTransform>()->GetScreenRect();
        auto at = [&](float u, float v) { return Vector2(r.x + u * r.width, r.y + v * r.height); };
        InputSimulator::PressFinger(0, at(0.01f, from));
        Step();
        bool left = true;
        for (float v = from; v <= to + 1e-4f; v += rowStep) {
            InputSimulator::MoveFinger(0, at(left ? 0.01f : 0.99f, v));
            Step();
            InputSimulator::MoveFinger(0, at(left ? 0.99f : 0.01f, v));
            Step();
            left = !left;
        }
        InputSimulator::ReleaseFinger(0);
        Step();
    }
    // Presses the right colour, waits for the drawer, paints until the picture is done.
    void DoPicture() {
        UntilRow();
        Press(Right());
        ASSERT_TRUE(StepUntil([&] { return Painting(); }, 64 * 5)) << "the drawer never took strokes";
        const float pen = static_cast<float>(game->drawer->drawingCanvas.pen->w) / game->drawer->drawingCanvas.h;
        Paint(pen);
        ASSERT_FALSE(Painting()) << "covered only " << game->drawer->progress();
    }

    Ref<K5_LVN_DCC> game;
};

}  // namespace colourtest
