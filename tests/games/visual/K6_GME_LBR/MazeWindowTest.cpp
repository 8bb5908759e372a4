// The tilt maze in the game's executable on an X server, opened by its scene name and shot
// before Play: the cream floor, the blue walls and the red ball on the board under the camera.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kMazeRoad = R"(timeout 30
wait 1.5
shot maze.png
quit
)";

class MazeWindowTest : public testsupport::WindowGameTest {};

TEST_F(MazeWindowTest, TheFirstBoardShowsFloorWallsAndTheBall) {
    run.KeepShotsBeside("maze");
    const testsupport::GameRunResult r = run.Play(kMazeRoad, {"--scene", "K6_GME_LBR", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("maze.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    // Counts the pixels of a box (x, y from the top left, half sizes) that pass `test`.
    auto count = [&](int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    auto floor = [](const engine::Color& c) { return c.r > 0.8f && c.g > 0.72f && c.b > 0.5f && c.b < c.r - 0.08f; };
    auto wall = [](const engine::Color& c) { return c.b > 0.45f && c.b > c.r + 0.25f && c.g > c.r + 0.15f; };
    auto ball = [](const engine::Color& c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.45f; };

    // The board fills the middle of the screen.
    EXPECT_GT(count(640, 420, 300, 260, floor), 15000) << "no floor";
    EXPECT_GT(count(640, 420, 300, 260, wall), 15000) << "no walls";
    EXPECT_GT(count(640, 420, 360, 300, ball), 150) << "no ball";
}

}  // namespace
