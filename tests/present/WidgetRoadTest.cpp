// The relation widget in the running program: its sample scene opened with --scene, one pair
// joined by a drag through the road script, and the frame read back from the shot.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

// The single pair sits at mid-height, its points at 12 % and 88 % of the width.
constexpr const char* kRelationRoad = R"(timeout 20
expect scene RelationsSample
wait 1.5
shot before.png
wait 0.5
drag 0.12 0.5 0.88 0.5 2
wait 0.5
shot joined.png
expect log FINISH ACTIVITY
quit
)";

class WidgetRoadTest : public ::testing::Test {
protected:
    WidgetRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.KeepShotsBeside(test->name());
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
    }
    engine::Texture2D Shot(const std::string& name) const { return run.Shot(name); }
    // Near the joined colour (0, 213, 147).
    static bool Joined(const engine::Color& c) { return c.r < 0.15f && c.g > 0.7f && c.b > 0.45f && c.b < 0.7f; }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
};

// Headless: the frame is drawn offscreen and the script's drag is the only input. (In a
// window on Xvfb the same run sometimes loses the drag's release: the line stays grey.)
TEST_F(WidgetRoadTest, AJoinedPairShowsItsLineAndRoundDotsInTheJoinedColour) {
    const testsupport::GameRunResult r = run.Play(kRelationRoad, {"--scene", "RelationsSample"});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D before = Shot("before.png"), after = Shot("joined.png");
    ASSERT_GT(after.width(), 0);
    const int w = after.width(), h = after.height();
    // PNG rows run from the top; the texture's from the bottom: mid-height is the same.
    const int y = h / 2;
    EXPECT_FALSE(Joined(before.GetPixel(w / 2, y))) << "no line before the drag";
    for (float fx : {0.3f, 0.5f, 0.7f})
        EXPECT_TRUE(Joined(after.GetPixel(static_cast<int>(w * fx), y))) << "along the line at " << fx;
    const int cx = static_cast<int>(w * 0.12f);
    EXPECT_TRUE(Joined(after.GetPixel(cx, y + 30))) << "inside the left dot";
    // The dot's square corner (it is 80 units across, its corner 40 out each way) is cut away.
    const float scale = std::min(w / 1280.0f, h / 800.0f);
    const int corner = static_cast<int>(37 * scale);
    EXPECT_FALSE(Joined(after.GetPixel(cx - corner, y + corner))) << "a round dot, not a square";
}

#endif

}  // namespace
