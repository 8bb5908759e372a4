// The emotion claw in the game's executable on an X server, opened by its scene name: the play
// button tapped, the shapes fallen into the bin, the slider held to move the claw, and the
// action button pressed. The shot shows the machine's blue bin with the toy shapes on its
// floor, the claw on its way down and the controls along the bottom.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kClawRoad = R"(timeout 30
wait 1.5
tap Play
expect log PLAY
wait 5
drag 0.55 0.88 0.6 0.88 0.2 hold
wait 0.6
release
tap Action Button
wait 3
shot claw.png
quit
)";

class ClawWindowTest : public testsupport::WindowGameTest {};

TEST_F(ClawWindowTest, TheClawGoesDownOverTheShapesInTheBlueBin) {
    run.KeepShotsBeside("claw");
    const testsupport::GameRunResult r = run.Play(kClawRoad, {"--scene", "S1G7_GME_EPN", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("claw.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    // Counts the pixels of a box (x, y from the top left, half sizes) that pass `test`.
    auto count = [&](int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    // The interpersonal blue of the bin's walls and the buttons.
    auto blue = [](const engine::Color& c) { return c.b > 0.75f && c.g > 0.55f && c.r < 0.45f; };
    // The shapes' warm and green faces: yellow, gold, pink, lime, brown.
    auto toy = [](const engine::Color& c) {
        return (c.r > 0.8f && c.g > 0.6f && c.b < 0.45f) || (c.r > 0.85f && c.g < 0.6f && c.b > 0.55f) ||
               (c.g > 0.6f && c.r > 0.45f && c.r < 0.75f && c.b < 0.4f) || (c.r > 0.45f && c.g < 0.45f && c.b < 0.3f);
    };
    auto dark = [](const engine::Color& c) { return std::max({c.r, c.g, c.b}) < 0.3f; };

    // The two side walls of the bin, left and right of the middle.
    EXPECT_GT(count(420, 420, 60, 120, blue), 1500) << "no left wall";
    EXPECT_GT(count(860, 420, 60, 120, blue), 1500) << "no right wall";
    // Toy shapes in the bin, with their dark eyes and mouths.
    EXPECT_GT(count(640, 470, 200, 70, toy), 2500) << "no shapes in the bin";
    EXPECT_GT(count(640, 470, 200, 70, dark), 60) << "no faces on the shapes";
    // The action button at the bottom right.
    EXPECT_GT(count(1160, 705, 50, 50, blue), 3000) << "no action button";
}

}  // namespace
