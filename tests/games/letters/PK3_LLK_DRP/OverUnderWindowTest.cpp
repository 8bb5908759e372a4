// The over-and-under game in the game's executable on an X server, opened by its scene name:
// the room, the first round under the bed (this run's draw: three toys on the mattress, the
// elephant to go under) with the target's marker and the position bar, and the elephant
// dragged by a finger under the bed, the checkmark showing.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kRound = R"(timeout 60
wait 1
shot room.png
wait 5
shot round.png
drag 0.64 0.39 0.56 0.5 0.5 0.64 0.6
wait 0.3
shot placed.png
quit
)";

struct Rgb {
    int r, g, b;
};

class OverUnderWindowTest : public testsupport::WindowGameTest {
protected:
    // Pixels of the square of half side `half` around (x, y from the top) within `tol` of the colour.
    static int Count(const engine::Texture2D& shot, int x, int y, int half, Rgb c, float tol = 0.12f) {
        int n = 0;
        for (int yy = y - half; yy <= y + half; ++yy)
            for (int xx = x - half; xx <= x + half; ++xx) {
                const engine::Color p = shot.GetPixel(xx, shot.height() - 1 - yy);
                n += std::abs(p.r - c.r / 255.0f) < tol && std::abs(p.g - c.g / 255.0f) < tol &&
                     std::abs(p.b - c.b / 255.0f) < tol;
            }
        return n;
    }
    static int Area(int half) { return (2 * half + 1) * (2 * half + 1); }
};

TEST_F(OverUnderWindowTest, TheRoomShowsItsToysAndTakesADraggedOne) {
    run.KeepShotsBeside("overunder");
    const testsupport::GameRunResult r = run.Play(kRound, {"--scene", "PK3_LLK_DRP", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    // The whole room: the floor, the bed's blue blanket, the table's wood, the banner.
    engine::Texture2D room = run.Shot("room.png");
    ASSERT_EQ(room.width(), 1280);
    EXPECT_GT(Count(room, 640, 560, 20, {254, 219, 177}), Area(20) * 3 / 4) << "no floor";
    EXPECT_GT(Count(room, 630, 345, 8, {118, 137, 255}), Area(8) / 2) << "no bed";
    EXPECT_GT(Count(room, 330, 350, 6, {219, 151, 90}, 0.15f), Area(6) / 3) << "no table";
    // The banner rests below the exit button's corner, its portrait clear of it.
    EXPECT_GT(Count(room, 420, 113, 12, {255, 255, 255}, 0.05f), Area(12) / 2) << "no banner";

    // The round: the red ball and the yellow clock on the mattress, the grey elephant, the
    // yellow marker under the bed, the white bar with its red arrow.
    engine::Texture2D round = run.Shot("round.png");
    EXPECT_GT(Count(round, 565, 318, 10, {255, 79, 94}, 0.15f), Area(10) / 2) << "no ball";
    EXPECT_GT(Count(round, 820, 315, 6, {176, 191, 239}, 0.15f), Area(6) / 2) << "no elephant";
    EXPECT_GT(Count(round, 640, 515, 20, {255, 233, 77}, 0.12f), Area(20) / 2) << "no marker";
    EXPECT_GT(Count(round, 640, 740, 6, {255, 255, 255}, 0.05f), Area(6) / 2) << "no bar";
    EXPECT_GT(Count(round, 500, 710, 10, {255, 73, 83}, 0.12f), Area(10) / 4) << "no arrow";
    EXPECT_GT(Count(round, 690, 712, 60, {60, 60, 60}, 0.25f), 200) << "no word on the bar";

    // Dragged under the bed: the blanket where the elephant stood, the green checkmark.
    engine::Texture2D placed = run.Shot("placed.png");
    EXPECT_GT(Count(placed, 820, 315, 6, {118, 137, 255}, 0.1f), Area(6) / 2) << "the elephant stayed on the bed";
    EXPECT_GT(Count(placed, 640, 400, 30, {22, 204, 144}, 0.1f), Area(30) / 3) << "no checkmark";
    EXPECT_NE(r.output.find(" - Correct"), std::string::npos);
}

}  // namespace
