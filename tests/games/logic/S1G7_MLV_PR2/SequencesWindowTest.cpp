// The second sequence set in the game's executable on an X server, opened by its scene
// name: three MOVE_RIGHT blocks dragged into the bar make one stack showing "3", and a tap
// on it shows its remove button; the shot shows the stack in the first slot beside the
// empty ones, and the play button. On its last level (twelve moves) the bar has two lines.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kStackRoad = R"(timeout 60
wait 9
drag 0.5 0.8 0.3 0.93 0.4
wait 0.5
drag 0.5 0.8 0.38 0.93 0.4
wait 0.5
drag 0.5 0.8 0.38 0.93 0.4
wait 0.5
tap 0.3 0.93
wait 1
shot stack.png
quit
)";

// Pixels of a region close to a colour (pixel rows count from the bottom).
int Near(const engine::Texture2D& shot, int x0, int y0, int x1, int y1, engine::Color c) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color p = shot.GetPixel(x, y);
            n += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.12f;
        }
    return n;
}

// On the last level: three "up" blocks stack in the first slot, then six more fill the rest
// of the first line and two slots of the second.
constexpr const char* kTwoLinesRoad = R"(timeout 60
wait 20
drag 0.432 0.66 0.292 0.7925 0.8
wait 0.8
drag 0.432 0.66 0.376 0.7925 0.8
wait 0.8
drag 0.432 0.66 0.376 0.7925 0.8
wait 0.8
drag 0.567 0.66 0.376 0.7925 0.8
wait 0.8
drag 0.5 0.66 0.459 0.7925 0.8
wait 0.8
drag 0.567 0.66 0.543 0.7925 0.8
wait 0.8
drag 0.432 0.66 0.627 0.7925 0.8
wait 0.8
drag 0.5 0.66 0.292 0.926 0.8
wait 0.8
drag 0.567 0.66 0.376 0.926 0.8
wait 1
shot two-lines.png
quit
)";

class SequencesWindowTest : public testsupport::WindowGameTest {};

TEST_F(SequencesWindowTest, AStackOfThreeShowsItsCountInTheFirstSlot) {
    run.KeepShotsBeside("sequences");
    const testsupport::GameRunResult r = run.Play(kStackRoad, {"--scene", "S1G7_MLV_PR2", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("stack.png");
    ASSERT_EQ(shot.width(), 1280);
    const engine::Color block(0.2f, 0.72f, 0.9f), ink(0.2f, 0.2f, 0.25f), slot(0.8f, 0.8f, 0.84f),
        play(0.2f, 0.75f, 0.35f);
    // The first slot (x 338 to 430, 10 to 102 px up): the stack's blue, the arrow and the "3".
    EXPECT_GT(Near(shot, 338, 10, 430, 118, block), 3000) << "no block in the first slot";
    EXPECT_GT(Near(shot, 395, 80, 430, 118, ink), 40) << "no count on the stack";
    // The other slots are empty, and the play button is at the right.
    EXPECT_GT(Near(shot, 440, 10, 532, 102, slot), 7000) << "the second slot is not empty";
    EXPECT_GT(Near(shot, 1160, 20, 1270, 300, play), 20000) << "no play button";
}

#ifdef VANDORIA_TEST_GAMES_EXECUTABLE
TEST_F(SequencesWindowTest, TheLastLevelsBarHasTwoLinesAndAStackOfThree) {
    run.executable = VANDORIA_TEST_GAMES_EXECUTABLE;
    run.KeepShotsBeside("sequences-two-lines");
    const testsupport::GameRunResult r =
        run.Play(kTwoLinesRoad, {"--scene", "SequencesLevelStage", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("two-lines.png");
    ASSERT_EQ(shot.width(), 1280);
    const engine::Color up = engine::Color::FromBytes(245, 199, 0), left = engine::Color::FromBytes(140, 204, 51),
                        right = engine::Color::FromBytes(51, 184, 230), slot = engine::Color::FromBytes(204, 204, 214),
                        ink(0.2f, 0.2f, 0.25f);
    // First line (118 to 214 px up): the stack of "up" blocks with its count, then the others.
    EXPECT_GT(Near(shot, 330, 120, 420, 210, up), 3000) << "no stack in the first slot";
    EXPECT_GT(Near(shot, 390, 195, 418, 222, ink), 20) << "no count on the stack";
    EXPECT_GT(Near(shot, 436, 120, 526, 210, right), 3000) << "no block in the second slot";
    EXPECT_GT(Near(shot, 757, 120, 847, 210, up), 3000) << "no block at the end of the first line";
    // Second line (10 to 107 px up): two blocks, then empty slots.
    EXPECT_GT(Near(shot, 330, 14, 420, 104, left), 3000) << "no block on the second line";
    EXPECT_GT(Near(shot, 436, 14, 526, 104, right), 3000) << "no second block on the second line";
    EXPECT_GT(Near(shot, 544, 14, 634, 104, slot), 7000) << "the third slot of the second line is not empty";
}
#endif

}  // namespace
