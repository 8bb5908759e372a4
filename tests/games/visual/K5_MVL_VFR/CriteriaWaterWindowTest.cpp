// The find-by-criteria game's water cube in the test-games executable on an X server, on its
// own stage: the rounded water at rest, then a finger's tap on it. The shots show a rounded
// body of water whose outline and light keep moving, and the splash's droplets over it just
// after the tap.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kWaterRoad = R"(timeout 20
wait 2
shot calm.png
tap 0.5 0.42
wait 0.05
shot ripples.png
wait 0.3
shot ripples2.png
wait 1
shot ripples3.png
quit
)";

const engine::Color SKY = engine::Color::FromBytes(255, 236, 214);

bool IsSky(const engine::Color& c) {
    return std::abs(c.r - SKY.r) < 0.06f && std::abs(c.g - SKY.g) < 0.06f && std::abs(c.b - SKY.b) < 0.06f;
}
bool IsDroplet(const engine::Color& c) { return c.r > 0.65f && c.g > 0.8f && c.b > 0.93f; }

class CriteriaWaterWindowTest : public testsupport::WindowGameTest {};

TEST_F(CriteriaWaterWindowTest, TheRoundedWaterMovesAndATapSplashesIt) {
    run.executable = VANDORIA_TEST_GAMES_EXECUTABLE;
    run.KeepShotsBeside("water_cube");
    const testsupport::GameRunResult r = run.Play(kWaterRoad, {"--scene", "WaterCubeStage", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D calm = run.Shot("calm.png"), ripples = run.Shot("ripples.png");
    ASSERT_EQ(calm.width(), 1280);
    ASSERT_EQ(ripples.width(), 1280);
    const engine::Texture2D later = run.Shot("ripples3.png");
    ASSERT_EQ(later.width(), 1280);
    // The water's box on the calm shot: a rounded body, its corners left to the background.
    int x0 = 1280, x1 = 0, y0 = 800, y1 = 0, water = 0;
    for (int y = 0; y < 800; y += 2)
        for (int x = 0; x < 1280; x += 2)
            if (!IsSky(calm.GetPixel(x, y))) {
                ++water;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    ASSERT_GT(water, 10000) << "no water on the stage";
    EXPECT_LT(x1 - x0, 900) << "the water fills the view";
    for (auto [x, y] : {std::pair{x0 + 6, y0 + 6}, {x1 - 6, y0 + 6}, {x0 + 6, y1 - 6}, {x1 - 6, y1 - 6}})
        EXPECT_TRUE(IsSky(calm.GetPixel(x, y))) << "a sharp corner at " << x << ", " << y;
    EXPECT_FALSE(IsSky(calm.GetPixel((x0 + x1) / 2, y0 + 6))) << "the top edge is not water";
    // Just after the tap, the splash's droplets fly over the water; none were there before.
    int before = 0, after = 0, moved = 0;
    for (int y = y0; y <= y1; y += 2)
        for (int x = x0; x <= x1; x += 2) {
            before += IsDroplet(calm.GetPixel(x, y));
            after += IsDroplet(ripples.GetPixel(x, y));
            const engine::Color a = calm.GetPixel(x, y), b = later.GetPixel(x, y);
            moved += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.02f;
        }
    EXPECT_LT(before, 5) << "droplets before the tap";
    EXPECT_GT(after, 40) << "no splash where the finger touched";
    // The surface keeps moving: the water's outline and light change between the shots.
    EXPECT_GT(moved, 500) << "the water stands still";
}

}  // namespace
