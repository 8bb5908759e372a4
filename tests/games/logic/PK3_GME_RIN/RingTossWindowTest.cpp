// The ring toss in the game's executable on an X server, opened by its scene name: the play
// button tapped, the intro over, a ring thrown. The shot shows the companion on its base, and
// the first tower with its number on the grass under the sky.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kRingTossRoad = R"(timeout 30
wait 1.5
tap Play
wait 8
tap 0.85 0.55
wait 0.5
shot ringtoss.png
quit
)";

class RingTossWindowTest : public testsupport::WindowGameTest {};

TEST_F(RingTossWindowTest, TheCompanionOnItsBaseFacesTheFirstTowerOnTheGrass) {
    run.KeepShotsBeside("ringtoss");
    const testsupport::GameRunResult r = run.Play(kRingTossRoad, {"--scene", "PK3_GME_RIN", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("ringtoss.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    // Counts the pixels of a box (x, y from the top left, half sizes) that pass `test`.
    auto count = [&](int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    auto sky = [](const engine::Color& c) { return c.b > 0.9f && c.r > 0.7f && c.r < 0.9f; };
    auto grass = [](const engine::Color& c) { return c.g > 0.55f && c.g > c.r + 0.1f && c.g > c.b + 0.2f; };
    auto gold = [](const engine::Color& c) { return c.r > 0.75f && c.g > 0.55f && c.b < 0.3f; };
    auto dark = [](const engine::Color& c) { return std::max({c.r, c.g, c.b}) < 0.4f; };

    EXPECT_GT(count(1180, 60, 60, 40, sky), 8000) << "no sky";
    EXPECT_GT(count(640, 760, 400, 30, grass), 15000) << "no grass in front";
    // The companion's base and the arrow: gold under the middle of the screen.
    EXPECT_GT(count(640, 640, 200, 150, gold), 2000) << "no base or arrow";
    // The first tower: its dark digit above a peg standing on a gold pedestal, somewhere
    // across the field.
    int digit = 0, at = 0;
    for (int x = 300; x <= 980; x += 10) {
        const int n = count(x, 300, 24, 80, dark);
        if (n > digit) digit = n, at = x;
    }
    EXPECT_GT(digit, 150) << "no tower number";
    EXPECT_GT(count(at, 500, 60, 40, gold), 300) << "no pedestal under the number";
}

}  // namespace
