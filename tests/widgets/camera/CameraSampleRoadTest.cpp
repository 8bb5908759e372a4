// The camera helpers in the running program: their sample scene opened with --scene in a
// 2400 x 1080 window on an X server; the aspect fixer holds the stage to 16:9, so the frame
// written by --screenshot has the bars' camera at its sides, outside x 240 to 2160. A tap on
// the grass walks the camera toward it: the apple grows on screen.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

constexpr const char* kCameraRoad = R"(timeout 20
expect scene CameraSample
wait 1.5
shot before.png
tap 0.5 0.85
expect log <camerasample> walk to
wait 2.5
quit
)";

// The bars' dark slate (0.11, 0.12, 0.16).
bool Bar(const engine::Color& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.25f; }
bool Sky(const engine::Color& c) { return c.b > 0.8f && c.b > c.r + 0.1f; }
bool Grass(const engine::Color& c) { return c.g > 0.6f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool Apple(const engine::Color& c) { return c.r > 0.5f && c.r > c.g + 0.3f && c.r > c.b + 0.3f; }

engine::Texture2D Load(const std::string& path) {
    engine::Texture2D t;
    if (auto bytes = engine::ReadFile(path)) t.LoadImage(*bytes);
    return t;
}

// Pixels of the apple's red in the stage.
int AppleArea(const engine::Texture2D& t) {
    int n = 0;
    for (int y = 0; y < t.height(); y += 4)
        for (int x = 240; x < 2160 && x < t.width(); x += 4) n += Apple(t.GetPixel(x, y));
    return n;
}

TEST(CameraSampleRoadTest, InAWideWindowTheStageKeepsSixteenByNineBetweenBars) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    testsupport::TempDir folder;
    testsupport::GameRun run;
    run.executable = VANDORIA_EXECUTABLE;
    run.dataFolder = folder.path() + "/data";
    run.display = x.display;
    run.KeepShotsBeside("CameraSampleRoadTest");
    std::filesystem::create_directories(run.shotsFolder);
    const std::string shot = run.shotsFolder + "/bars.png";
    const testsupport::GameRunResult r =
        run.Play(kCameraRoad, {"--scene", "CameraSample", "--size", "2400x1080", "--screenshot", shot});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("running headless"), std::string::npos) << "the game ran without its window";

    const engine::Texture2D frame = Load(shot), before = Load(run.shotsFolder + "/before.png");
    ASSERT_EQ(frame.width(), 2400);
    ASSERT_EQ(frame.height(), 1080);
    // Rows from the bottom: grass low down, sky near the top, the bars all the way up.
    for (int y : {60, 540, 1020}) {
        for (int bx : {0, 120, 237, 2163, 2280, 2399})
            EXPECT_TRUE(Bar(frame.GetPixel(bx, y))) << "a bar at x " << bx << ", y " << y;
        for (int sx : {243, 1200, 2156}) EXPECT_FALSE(Bar(frame.GetPixel(sx, y))) << "the stage at x " << sx;
    }
    for (int sx : {243, 700, 1700, 2156}) {
        EXPECT_TRUE(Sky(frame.GetPixel(sx, 1040))) << "sky at x " << sx;
        EXPECT_TRUE(Grass(frame.GetPixel(sx, 40))) << "grass at x " << sx;
    }
    // Walked toward the tap, the camera sees the apple larger.
    const int was = AppleArea(before), now = AppleArea(frame);
    EXPECT_GT(was, 1000);
    EXPECT_GT(now, was * 5 / 4) << "before " << was << ", after " << now;
}

#endif

}  // namespace
