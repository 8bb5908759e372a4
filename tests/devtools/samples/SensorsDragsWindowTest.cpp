// The stick and drag sample in the game's executable on an X server: the knob held at the
// stick's rim steers the ball, and a tile dropped away comes back home; checked on the shots.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On 1280 x 800: the stick's centre at (0.27, 0.34) from the bottom left, its knob free for
// 80 px; the tile's home at (0.72, 0.5).
constexpr const char* kRoad = R"(timeout 30
expect scene SampleSensorsDrags
expect log [SampleSensorsDrags] ready
shot start.png
drag 0.27 0.66 0.33 0.66 0.40 0.66 1 hold
expect log [SampleSensorsDrags] stick at the rim x 1.00 y 0.00
wait 0.5
shot held.png
release
expect log [SampleSensorsDrags] stick released
drag 0.72 0.5 0.88 0.2 0.4
shot dropped.png
expect log [SampleSensorsDrags] tile back home
wait 0.3
shot home.png
quit
)";

enum class Look { Sand, White, Stick, Tile, Other };

Look Of(const engine::Color& c) {
    auto near = [&](float r, float g, float b) {
        return std::abs(c.r - r) < 0.06f && std::abs(c.g - g) < 0.06f && std::abs(c.b - b) < 0.06f;
    };
    if (near(0.96f, 0.93f, 0.84f)) return Look::Sand;
    if (near(1, 1, 1)) return Look::White;
    if (near(0.424f, 0.494f, 1.0f)) return Look::Stick;
    if (near(0.0f, 0.835f, 0.576f)) return Look::Tile;
    return Look::Other;
}

// What most of the 21 x 21 pixels about (x, y) from the bottom left look like.
Look Around(const engine::Texture2D& shot, int x, int y) {
    int counts[5] = {};
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) ++counts[static_cast<int>(Of(shot.GetPixel(x + dx, y + dy)))];
    int best = 0;
    for (int i = 1; i < 5; ++i)
        if (counts[i] > counts[best]) best = i;
    return counts[best] > 300 ? static_cast<Look>(best) : Look::Other;
}

class SensorsDragsWindowTest : public testsupport::WindowGameTest {};

TEST_F(SensorsDragsWindowTest, TheKnobHeldAtTheRimSteersAndADroppedTileComesHome) {
    run.KeepShotsBeside("sensorsdrags");
    const testsupport::GameRunResult r = run.Play(kRoad, {"--scene", "SampleSensorsDrags", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[SampleSensorsDrags] tile picked"), std::string::npos);

    const int stickX = 346, stickY = 272, rim = 80, homeX = 922, homeY = 400, dropX = 1126, dropY = 640;
    struct Expect {
        const char* shot;
        Look stickCentre, stickRim, home, drop;
    };
    const Expect shots[] = {
        {"start.png", Look::White, Look::Stick, Look::Tile, Look::Sand},
        {"held.png", Look::Stick, Look::White, Look::Tile, Look::Sand},
        {"dropped.png", Look::White, Look::Stick, Look::Sand, Look::Tile},
        {"home.png", Look::White, Look::Stick, Look::Tile, Look::Sand},
    };
    for (const Expect& e : shots) {
        SCOPED_TRACE(e.shot);
        const engine::Texture2D shot = run.Shot(e.shot);
        ASSERT_EQ(shot.width(), 1280);
        ASSERT_EQ(shot.height(), 800);
        EXPECT_EQ(Around(shot, stickX, stickY), e.stickCentre) << "the knob at the stick's centre";
        EXPECT_EQ(Around(shot, stickX + rim, stickY), e.stickRim) << "the knob at the stick's rim";
        EXPECT_EQ(Around(shot, homeX, homeY), e.home) << "the tile on its home";
        EXPECT_EQ(Around(shot, dropX, dropY), e.drop) << "the tile where it was dropped";
    }
    // The ball went right while the knob was held.
    const engine::Texture2D start = run.Shot("start.png"), held = run.Shot("held.png");
    EXPECT_EQ(Of(start.GetPixel(346, 624)), Look::Other) << "the ball in the middle of its box";
    EXPECT_EQ(Of(held.GetPixel(346, 624)), Look::White) << "the ball has gone from the middle";
}

}  // namespace
