// The widgets in the running program, their sample scenes opened with --scene and played by
// the road script's drags: one relation pair joined (headless and in a window), and the
// first stroke of "a" traced in a window; each frame read back from its shot.
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/WindowGameTest.h"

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

// Near the joined colour (0, 213, 147).
bool Joined(const engine::Color& c) { return c.r < 0.15f && c.g > 0.7f && c.b > 0.45f && c.b < 0.7f; }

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
    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
};

// Headless: the frame is drawn offscreen and the script's drag is the only input.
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

// In a window on an X server, whose own mouse events (its pointer entering the window) come
// beside the script's finger: the same drag joins the pair.
class RelationWindowTest : public testsupport::WindowGameTest {};

TEST_F(RelationWindowTest, TheDragJoinsThePairInAWindow) {
    run.KeepShotsBeside("relation-window");
    const testsupport::GameRunResult r = run.Play(kRelationRoad, {"--scene", "RelationsSample"});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D after = run.Shot("joined.png");
    ASSERT_GT(after.width(), 0);
    for (float fx : {0.3f, 0.5f, 0.7f})
        EXPECT_TRUE(Joined(after.GetPixel(static_cast<int>(after.width() * fx), after.height() / 2)))
            << "along the line at " << fx;
}

// The tracing widget's 520 px square sits in the middle of the 1280 x 800 window: its point
// (x, y) (y up) lies at pixel (380 + 520 x, 660 - 520 y) from the top left.
engine::Vector2 TracingPixel(float x, float y) { return {380.0f + 520.0f * x, 660.0f - 520.0f * y}; }

// The first stroke of "a_lower" is the bowl: a circle round (0.45, 0.35) of radius 0.25 from
// its top, to the left first. The second, the stem, starts at (0.7, 0.6).
engine::Vector2 BowlAt(float turn) {
    const float a = 3.14159265f * (0.5f + 2.0f * turn);
    return TracingPixel(0.45f + 0.25f * std::cos(a), 0.35f + 0.25f * std::sin(a));
}

std::string BowlDrag(float seconds) {
    std::ostringstream out;
    out << "drag";
    // Forty points round, the last a little past the end, as a hand runs on.
    for (int i = 0; i <= 41; ++i) {
        const engine::Vector2 p = BowlAt(i <= 40 ? i / 40.0f : 1.03f);
        out << " " << p.x / 1280.0f << " " << p.y / 800.0f;
    }
    out << " " << seconds << "\n";
    return out.str();
}

class TracingWindowTest : public testsupport::WindowGameTest {};

// A finger traces the bowl of "a" in one stroke along many points: the stroke is taken, its
// ink lies along the bowl and the start marker waits at the top of the stem.
TEST_F(TracingWindowTest, AfterTheFirstStrokeOfATheInkLiesAlongItAndTheMarkerAtTheSecond) {
    run.KeepShotsBeside("tracing-a");
    const std::string script = "timeout 30\nexpect log tracing Patterns/Letters/a_lower\nwait 4\n" + BowlDrag(2.0f) +
                               "expect log stroke right\nwait 0.4\nshot first-stroke.png\nquit\n";
    const testsupport::GameRunResult r = run.Play(script, {"--scene", "TestTracingLetterA", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("stroke wrong"), std::string::npos) << r.output;
    const engine::Texture2D shot = run.Shot("first-stroke.png");
    ASSERT_EQ(shot.width(), 1280);
    const int h = shot.height();
    auto at = [&](engine::Vector2 p) { return shot.GetPixel(static_cast<int>(p.x), h - 1 - static_cast<int>(p.y)); };
    // The widget's ink (0.16, 0.32, 0.9).
    auto ink = [](const engine::Color& c) { return c.r < 0.3f && c.g < 0.45f && c.b > 0.75f; };
    for (float turn : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f})
        EXPECT_TRUE(ink(at(BowlAt(turn)))) << "no ink on the bowl at " << turn;
    EXPECT_FALSE(ink(at(TracingPixel(0.45f, 0.35f)))) << "ink inside the bowl";
    EXPECT_FALSE(ink(at(TracingPixel(0.7f, 0.2f)))) << "the stem is inked before it is traced";
    // The start marker's green ring round the stem's top, no longer at the bowl's.
    auto marker = [&](engine::Vector2 centre) {
        int n = 0;
        for (int dy = -30; dy <= 30; ++dy)
            for (int dx = -30; dx <= 30; ++dx) {
                const engine::Color c = at(centre + engine::Vector2(dx, dy));
                n += c.r < 0.3f && c.g > 0.6f && c.b > 0.35f && c.b < 0.7f;
            }
        return n;
    };
    EXPECT_GT(marker(TracingPixel(0.7f, 0.6f)), 300) << "no marker at the stem";
    EXPECT_EQ(marker(TracingPixel(0.45f, 0.6f)), 0) << "a marker at the bowl's start";
}

#endif

}  // namespace
