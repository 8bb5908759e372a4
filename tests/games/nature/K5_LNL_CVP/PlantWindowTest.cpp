// The plant life cycle in the game's executable on an X server, opened by its scene name and
// played through its first night by taps on the option bar and drags of the tools: the shot
// after the night shows the day sky back, the young stem green above the soil and the option
// bar hidden.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On 1280 x 800 the tools start at 0.31, 0.475 of the screen and must pass the pot's middle.
constexpr const char* kFirstNight = R"(timeout 200
tap OptionSoil
wait 0.6
drag 0.31 0.475 0.62 0.475 0.6
tap OptionSeed
wait 0.6
drag 0.31 0.475 0.62 0.475 0.6
tap OptionWater
wait 0.6
drag 0.31 0.475 0.62 0.475 0.6
tap OptionSun
expect text wait and see visible
expect text sprouted visible
wait 0.5
shot sprouted.png
quit
)";

class PlantWindowTest : public testsupport::WindowGameTest {};

TEST_F(PlantWindowTest, AfterTheFirstNightTheDaySkyIsBackAndTheStemShowsGreenAboveTheSoil) {
    run.KeepShotsBeside("plant");
    const testsupport::GameRunResult r = run.Play(kFirstNight, {"--scene", "K5_LNL_CVP", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    const engine::Texture2D shot = run.Shot("sprouted.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels from the top left, in the 1280 x 800 window's units.
    auto at = [&](float x, float y) {
        return shot.GetPixel(static_cast<int>(x * w / 1280.0f), h - 1 - static_cast<int>(y * h / 800.0f));
    };
    const engine::Color sky = at(1200, 200);
    EXPECT_GT(sky.b, 0.85f) << "the day sky";
    EXPECT_GT(sky.g, 0.7f) << "the day sky, not the night's";
    // The stem: green among the sky above the pot and between the hills.
    int green = 0, other = 0;
    for (float x = 560; x <= 720; x += 2)
        for (float y = 250; y <= 360; y += 2) {
            const engine::Color c = at(x, y);
            if (c.g > c.b + 0.1f && c.g > c.r + 0.1f)
                ++green;
            else
                ++other;
        }
    EXPECT_GT(green, 30) << "no stem above the soil";
    EXPECT_GT(other, green) << "the sky around it";
    // The option bar hidden: the ground shows where its buttons stood.
    for (float x : {400.0f, 560.0f, 720.0f, 880.0f}) {
        const engine::Color c = at(x, 700);
        EXPECT_FALSE(c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) << "a white option button at " << x;
    }
}

}  // namespace
