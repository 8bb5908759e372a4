// The albatross flock in the game's executable on an X server, opened by its scene name: Play
// tapped, the flock flies in and the first face clouds drift down; the shot shows the sea,
// the white flock in the middle and the slider at the top.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kAlbatrossRoad = R"(timeout 40
wait 8
tap 0.5 0.5
wait 12
shot flock.png
quit
)";

class AlbatrossWindowTest : public testsupport::WindowGameTest {};

TEST_F(AlbatrossWindowTest, TheFlockFliesOverTheSeaUnderTheSlider) {
    run.KeepShotsBeside("albatross");
    const testsupport::GameRunResult r = run.Play(kAlbatrossRoad, {"--scene", "S2G9_GME_ALB", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("flock.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    auto at = [&](float x, float y) {
        return shot.GetPixel(static_cast<int>(x * w / 1280.0f), static_cast<int>(h - 1 - y * h / 800.0f));
    };
    int sea = 0, white = 0;
    for (float y = 100; y < 800; y += 20)
        for (float x = 0; x < 1280; x += 20) {
            const engine::Color c = at(x, y);
            sea += c.b > c.r + 0.2f;
        }
    // The flock: white around the middle of the screen (the leader and its two followers).
    for (float y = 330; y < 520; y += 4)
        for (float x = 480; x < 800; x += 4) {
            const engine::Color c = at(x, y);
            white += std::min({c.r, c.g, c.b}) > 0.85f;
        }
    EXPECT_GT(sea, 64 * 35 / 2) << "no sea";
    EXPECT_GT(white, 40) << "no flock in the middle";
    const engine::Color track = at(640 + 170, 60);  // the empty end of the track
    EXPECT_GT(std::min({track.r, track.g, track.b}), 0.8f) << "no slider at the top";
}

}  // namespace
