// Values and inclusion in the game's executable on an X server, opened by its scene name: the
// shot shows the planet with its green land and happy citizen, the unhappy citizens walked in
// around it and the first board's two word clouds beside it.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kInclusionRoad = R"(timeout 40
wait 15
shot planet.png
quit
)";

class InclusionWindowTest : public testsupport::WindowGameTest {};

TEST_F(InclusionWindowTest, ThePlanetItsLandTheCitizensAndTheCloudsAreDrawn) {
    run.KeepShotsBeside("inclusion");
    const testsupport::GameRunResult r = run.Play(kInclusionRoad, {"--scene", "S2G8_LIE_INC", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("planet.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom; the canvas is 1280 x 800 units over the window.
    auto at = [&](float ux, float uy) {
        return shot.GetPixel(static_cast<int>(w / 2 + ux * w / 1280.0f), static_cast<int>(h / 2 + uy * h / 800.0f));
    };
    auto count = [&](float x0, float y0, float x1, float y1, auto pred) {
        int n = 0, all = 0;
        for (float ux = x0; ux <= x1; ux += 4)
            for (float uy = y0; uy <= y1; uy += 4, ++all) n += pred(at(ux, uy));
        return std::pair<int, int>(n, all);
    };
    // The planet's blue rim, between the land and its edge.
    const auto blue = count(-20, 150, 20, 170, [](engine::Color c) { return c.b > 0.8f && c.r < 0.5f; });
    EXPECT_GT(blue.first, blue.second * 8 / 10) << "no planet";
    // The green land in the middle (a citizen may stand on part of it).
    const auto green = count(-110, -120, 110, 100, [](engine::Color c) { return c.g > 0.7f && c.r < 0.6f && c.b < 0.5f; });
    EXPECT_GT(green.first, green.second / 2) << "no land";
    // The two clouds: white, left and right of the planet.
    for (float x : {-430.0f, 430.0f}) {
        const auto white = count(x - 90, -30, x + 90, 30, [](engine::Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; });
        EXPECT_GT(white.first, white.second / 3) << "no cloud at " << x;
    }
    // Citizens: bright face colours in the ring around the planet, on the dark sky.
    const auto faces = count(-600, -380, 600, 380, [](engine::Color c) { return c.r > 0.85f && c.b < 0.75f && c.g < 0.85f; });
    EXPECT_GT(faces.first, 200) << "no citizens";
}

}  // namespace
