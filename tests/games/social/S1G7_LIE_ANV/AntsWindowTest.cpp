// The ants game in the game's executable on an X server, opened by its scene name: the shot
// shows the green meadow with its anthill, the first ants walking with their leaves and
// the level's slider at the bottom.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kAntsRoad = R"(timeout 40
wait 14
shot ants.png
quit
)";

class AntsWindowTest : public testsupport::WindowGameTest {};

TEST_F(AntsWindowTest, TheMeadowTheAnthillTheAntsWithLeavesAndTheSliderAreDrawn) {
    run.KeepShotsBeside("ants");
    const testsupport::GameRunResult r = run.Play(kAntsRoad, {"--scene", "S1G7_LIE_ANV", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("ants.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Canvas units over the window, counted from the centre; pixels count from the bottom.
    auto at = [&](float ux, float uy) {
        return shot.GetPixel(static_cast<int>(w / 2 + ux * w / 1280.0f), static_cast<int>(h / 2 + uy * h / 800.0f));
    };
    auto count = [&](float x0, float y0, float x1, float y1, auto pred) {
        int n = 0, all = 0;
        for (float ux = x0; ux <= x1; ux += 4)
            for (float uy = y0; uy <= y1; uy += 4, ++all) n += pred(at(ux, uy));
        return std::pair<int, int>(n, all);
    };
    // The meadow fills the middle of the view.
    const auto meadow =
        count(-600, -200, 600, 200, [](engine::Color c) { return c.g > 0.6f && c.r < 0.8f && c.b < 0.55f; });
    EXPECT_GT(meadow.first, meadow.second / 3) << "no meadow";
    // The anthill: brown on the right.
    const auto hill = count(300, -150, 640, 150, [](engine::Color c) {
        return c.r > 0.45f && c.g > 0.3f && c.g < 0.6f && c.b < 0.4f && c.r > c.g + 0.1f;
    });
    EXPECT_GT(hill.first, 40) << "no anthill";
    // Ants: dark brown bodies on the left half, where they start.
    const auto ants =
        count(-640, -250, 300, 250, [](engine::Color c) { return c.r < 0.35f && c.g < 0.25f && c.b < 0.2f; });
    EXPECT_GT(ants.first, 10) << "no ants";
    // The white track of the slider at the bottom.
    const auto track = count(-280, -345, 280, -335, [](engine::Color c) {
        return (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) || (c.b > 0.85f && c.r < 0.4f);
    });
    EXPECT_GT(track.first, track.second * 7 / 10) << "no slider";
}

}  // namespace
