// The rocket in the game's executable on an X server, opened by its scene name: Play tapped,
// the view dragged round to the path's start, where the rocket is caught. The shot shows dark space, the path's light blue ribbon, its blue markers and the
// white and red rocket in the middle of the view.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kRocketRoad = R"(timeout 30
wait 1.5
tap Play
wait 1
drag 0.7 0.5 0.42 0.5 0.5
wait 1
drag 0.5 0.5 0.425 0.345 0.02
wait 1
shot rocket.png
quit
)";

class RocketWindowTest : public testsupport::WindowGameTest {};

TEST_F(RocketWindowTest, TheCaughtRocketFliesAlongTheRibbonAndMarkersInSpace) {
    run.KeepShotsBeside("rocket");
    const testsupport::GameRunResult r = run.Play(kRocketRoad, {"--scene", "PK3_GME_RKT", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("rocket.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    int space = 0, ribbon = 0, marker = 0, hull = 0, fins = 0;
    for (int y = 0; y < 800; y += 2)
        for (int x = 0; x < 1280; x += 2) {
            const engine::Color c = shot.GetPixel(x, y);
            space += c.r < 0.1f && c.g < 0.1f && c.b < 0.25f;
            ribbon += c.b > 0.75f && c.g > 0.6f && c.r > 0.3f && c.r < 0.6f;
            marker += c.b > 0.7f && c.r < 0.35f && c.g > 0.35f && c.g < 0.65f;
            const bool middle = x > 440 && x < 840 && y > 200 && y < 600;
            hull += middle && c.r > 0.65f && c.g > 0.65f && c.b > 0.7f && c.b - c.r < 0.15f;
            fins += middle && c.r > 0.75f && c.g < 0.4f && c.b < 0.45f;
        }
    EXPECT_GT(space, 100000) << "no space around";
    EXPECT_GT(ribbon, 300) << "no ribbon";
    EXPECT_GT(marker, 50) << "no marker";
    EXPECT_GT(hull, 1500) << "no rocket in the middle";
    EXPECT_GT(fins, 300) << "no red nose or fins";
}

}  // namespace
