// The joining game in the game's executable on an X server, opened by its scene name and
// played by a script: the default seed lays out an elephant and a crab on each side; the
// elephants are joined, and the shot holds a line still drawn from the left crab.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kJoiningRoad = R"(timeout 60
wait 9
drag 0.12 0.425 0.88 0.675 0.6
wait 0.3
expect log  - CORRECT - RELATION CONNECTED UAC_EESL
drag 0.12 0.675 0.88 0.425 0.6 hold
wait 0.3
shot joined.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b) {
    return std::abs(c.r - r / 255.0f) < 0.08f && std::abs(c.g - g / 255.0f) < 0.08f &&
           std::abs(c.b - b / 255.0f) < 0.08f;
}

class JoiningWindowTest : public testsupport::WindowGameTest {};

TEST_F(JoiningWindowTest, TheJoinedTwinsShowAGreenLineBetweenTheModels) {
    run.KeepShotsBeside("joining");
    const testsupport::GameRunResult r = run.Play(kJoiningRoad, {"--scene", "PK3_MLV_ROS", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("joined.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    int green = 0, grey = 0, crab = 0, elephant = 0;
    // Below the banner (rows count from the bottom): the rows of the first level.
    for (int y = 0; y < h * 11 / 16; y += 2)
        for (int x = 0; x < w; x += 2) {
            const engine::Color c = shot.GetPixel(x, y);
            green += Near(c, 0x00, 0xD5, 0x93);
            grey += Near(c, 0x8C, 0x8C, 0x99);
            crab += c.r > 0.8f && c.g > 0.25f && c.g < 0.55f && c.b < 0.35f;
            elephant += c.b > 0.75f && c.r > 0.55f && c.r < 0.85f && c.g > 0.65f && c.b - c.r > 0.12f;
        }
    // The joined line and both its points; the held line and the two other points.
    EXPECT_GT(green, 2500) << "no green join";
    EXPECT_GT(grey, 1500) << "no held line";
    EXPECT_GT(crab, 1000) << "no crabs";
    EXPECT_GT(elephant, 500) << "no elephants";
}

}  // namespace
