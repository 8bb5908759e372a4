// The space letters in the game's executable on an X server, opened by its scene name: after
// the instructions the view is dragged up onto the nearest "s" of "sun" and held there, then
// down and left onto a "u". The shot shows the letters floating in space, the aiming circle
// in the middle (on the found "u", in its golden ring) and the bar with "s" and "u" filled
// and "n" still an outline.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The finger turns the view a quarter degree a pixel. With the executable's fixed seed the
// word is "sun"; the nearest "s" stands 29.05 degrees up, the "u" next to it 24.44 degrees
// left and 47.37 degrees below that.
constexpr const char* kSpelling = R"(timeout 40
wait 10
drag 0.5 0.6 0.5 0.4547 0.4
wait 2.8
drag 0.5 0.4 0.4236 0.6368 0.4
wait 2.8
shot spelling.png
quit
)";

bool Saturated(const engine::Color& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.4f;
}

class SpaceWindowTest : public testsupport::WindowGameTest {};

TEST_F(SpaceWindowTest, TurningOntoTwoLettersFillsTheirCardsUnderTheAimingCircle) {
    run.KeepShotsBeside("space");
    const testsupport::GameRunResult r = run.Play(kSpelling, {"--scene", "K_LLV_SPC", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("spelling.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    // Pixels counted from the top-left, as the shot is read.
    auto at = [&](int x, int y) { return shot.GetPixel(x, shot.height() - 1 - y); };
    int space = 0, letters = 0, ring = 0;
    for (int y = 0; y < 800; y += 2)
        for (int x = 0; x < 1280; x += 2) {
            const engine::Color c = at(x, y);
            space += c.r < 0.15f && c.g < 0.15f && c.b > 0.15f && c.b < 0.35f;
            letters += Saturated(c);
            const int dx = x - 640, dy = y - 400, d2 = dx * dx + dy * dy;
            ring += d2 > 69 * 69 && d2 < 79 * 79 && c.r > 0.75f && c.g > 0.75f && c.b > 0.75f;
        }
    EXPECT_GT(space, 40000) << "no space around the letters";
    EXPECT_GT(letters, 30000) << "no letters";
    EXPECT_GT(ring, 250) << "no aiming circle in the middle";
    // The bar's three cards, 38.4 px apart, 93 px above the bottom.
    int filled[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int y = 707 - 14; y <= 707 + 14; ++y)
            for (int x = -14; x <= 14; ++x) filled[i] += Saturated(at(static_cast<int>(640 + (i - 1) * 38.4f) + x, y));
    EXPECT_GT(filled[0], 60) << "the found s is not filled";
    EXPECT_GT(filled[1], 60) << "the found u is not filled";
    EXPECT_LT(filled[2], 20) << "the n not found yet is filled";
}

}  // namespace
