// The spiral runner in the game's executable on an X server, opened by its scene name: the
// play button tapped, the countdown, then the ride. The shot shows the sky, the companion on
// its board on the coloured road winding around the trunk, and the score.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kSpiralRoad = R"(timeout 40
wait 1.5
shot before.png
tap Play
wait 6
shot ride.png
quit
)";

class SpiralWindowTest : public testsupport::WindowGameTest {};

TEST_F(SpiralWindowTest, TheCompanionRidesTheWindingRoadUnderTheSky) {
    run.KeepShotsBeside("spiral");
    const testsupport::GameRunResult r = run.Play(kSpiralRoad, {"--scene", "PK3_GME_SPI", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D before = run.Shot("before.png");
    engine::Texture2D shot = run.Shot("ride.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    auto count = [](engine::Texture2D& t, int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; y += 2)
            for (int x = cx - hw; x <= cx + hw; x += 2) n += test(t.GetPixel(x, t.height() - 1 - y));
        return n;
    };
    auto sky = [](const engine::Color& c) { return c.b > 0.9f && c.g > 0.75f && c.r > 0.5f && c.r < 0.75f; };
    auto green = [](const engine::Color& c) { return c.g > 0.7f && c.r < 0.3f && c.b > 0.45f && c.b < 0.7f; };
    auto companion = [](const engine::Color& c) { return c.b > 0.6f && c.r < 0.45f && c.g > 0.35f && c.g < 0.75f; };
    auto strong = [](const engine::Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.45f; };

    // Before the play: the green play button in the middle of the screen.
    EXPECT_GT(count(before, 640, 410, 80, 80, green), 1500) << "no play button";
    // Riding: sky above, the road's strong colours below, the companion in the lower middle.
    EXPECT_GT(count(shot, 640, 80, 600, 60, sky), 10000) << "no sky";
    EXPECT_GT(count(shot, 640, 650, 600, 140, strong), 15000) << "no coloured road";
    EXPECT_GT(count(shot, 640, 520, 260, 160, companion), 800) << "no companion on its board";
    EXPECT_LT(count(shot, 640, 410, 80, 80, green), 300) << "the play button stayed";
}

}  // namespace
