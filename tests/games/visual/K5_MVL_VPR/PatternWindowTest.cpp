// Visual patterns in the game's executable on an X server, opened by its scene name: the shot
// shows the first picture in its frame and its three icon buttons.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kPatternRoad = R"(timeout 40
wait 11
shot question.png
quit
)";

class PatternWindowTest : public testsupport::WindowGameTest {};

TEST_F(PatternWindowTest, TheFirstPictureAndItsThreeIconButtonsAreDrawn) {
    run.KeepShotsBeside("pattern");
    const testsupport::GameRunResult r = run.Play(kPatternRoad, {"--scene", "K5_MVL_VPR", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("question.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom; the canvas is 1280 x 800 units over the window.
    auto at = [&](float ux, float uy) {
        return shot.GetPixel(static_cast<int>(w / 2 + ux * w / 1280.0f), static_cast<int>(h / 2 + uy * h / 800.0f));
    };
    // The picture, left (220 left of the middle, 20 below): coloured, not a white box.
    int coloured = 0, all = 0;
    for (float ux = -420; ux <= -20; ux += 8)
        for (float uy = -220; uy <= 180; uy += 8, ++all) {
            const engine::Color c = at(ux, uy);
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.15f;
        }
    EXPECT_GT(coloured, all / 3) << "no picture in the frame";
    // Three white buttons 150 apart right of the middle, each with a dark icon inside.
    for (float bx : {180.0f, 330.0f, 480.0f}) {
        const engine::Color rim = at(bx, -20 + 55);
        EXPECT_GT(std::min({rim.r, rim.g, rim.b}), 0.9f) << "no button at " << bx;
        int ink = 0;
        for (float ux = bx - 45; ux <= bx + 45; ux += 3)
            for (float uy = -65; uy <= 25; uy += 3) {
                const engine::Color c = at(ux, uy);
                ink += std::max({c.r, c.g, c.b}) < 0.35f;
            }
        EXPECT_GT(ink, 40) << "no icon on the button at " << bx;
    }
}

}  // namespace
