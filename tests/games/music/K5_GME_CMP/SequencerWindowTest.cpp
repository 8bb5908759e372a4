// The step sequencer in the game's executable on an X server, in portrait, opened by its
// scene name: three instruments dragged from the panel onto the board and the loop played.
// The shot shows the three icons on their places, the arrow beside the board at the step
// that sounds and the pause button where the play button was.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// Pixels of an 800 x 1280 window; drags at its fractions. The trumpet goes to step 2,
// row 0; the rock hand to step 4, row 1; the rainbow to step 5, row 2.
constexpr const char* kSequencerRoad = R"(timeout 30
wait 12
drag 0.1025 0.189 0.4963 0.2320 0.5 hold
wait 0.2
release
wait 0.3
drag 0.1025 0.2516 0.5738 0.3289 0.5 hold
wait 0.2
release
wait 0.3
drag 0.1025 0.3148 0.6525 0.3773 0.5 hold
wait 0.2
release
wait 0.3
tap Play
wait 1.1
shot sequencer.png
quit
)";

class SequencerWindowTest : public testsupport::WindowGameTest {};

TEST_F(SequencerWindowTest, ThreeIconsOnTheBoardInPortraitWithTheArrowsAtTheSoundingStep) {
    run.KeepShotsBeside("sequencer");
    const testsupport::GameRunResult r = run.Play(kSequencerRoad, {"--scene", "K5_GME_CMP", "--size", "800x1280"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("sequencer.png");
    ASSERT_EQ(shot.width(), 800);
    ASSERT_EQ(shot.height(), 1280);
    // Counts pixels around (x, y from the top) that pass `test`.
    auto count = [&](int cx, int cy, int half, auto test) {
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    auto saturated = [](const engine::Color& c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.35f;
    };
    // An icon's drawing: its colours or its dark outlines (an empty place is pale all over).
    auto drawn = [&](const engine::Color& c) { return saturated(c) || std::max({c.r, c.g, c.b}) < 0.6f; };
    auto magenta = [](const engine::Color& c) { return c.r > 0.75f && c.g < 0.5f && c.b > 0.8f; };
    auto green = [](const engine::Color& c) { return c.g > 0.6f && c.r < 0.3f && c.b < 0.7f; };

    // The three icons, coloured, on their places; an empty place has none of that colour.
    EXPECT_GT(count(397, 297, 15, drawn), 40) << "no trumpet at step 2";
    EXPECT_GT(count(459, 421, 15, drawn), 40) << "no rock hand at step 4";
    EXPECT_GT(count(522, 484, 15, drawn), 40) << "no rainbow at step 5";
    EXPECT_EQ(count(584, 1107, 15, drawn), 0) << "the last place should be empty";
    // The loop runs: the arrow beside the board points at a step past the first ones, and
    // the pause button stands where the play button was.
    int arrowRow = -1, most = 0;
    for (int y = 150; y < 1130; y += 4) {
        const int n = count(335, y, 12, magenta);
        if (n > most) most = n, arrowRow = y;
    }
    EXPECT_GT(most, 150) << "no step arrow left of the board";
    EXPECT_GT(arrowRow, 220) << "the arrow did not move on past the first step";  // steps lie 62 px apart from 172
    EXPECT_GT(count(730, 70, 30, magenta), 1500) << "no pause button";
    EXPECT_EQ(count(730, 70, 30, green), 0) << "the play button still shows";
    // The panel: a white strip with the instruments down the left.
    EXPECT_GT(count(82, 600, 30, saturated), 300) << "no instruments in the panel";
}

}  // namespace
