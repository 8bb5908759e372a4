// The sample world in the test-games build on an X server: a tap on its tracing portal opens
// the tracing test game through the Loader; a finger traces the first stroke of the "a", and
// the shot shows the ink along that stroke and the start marker at the second one.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"
#include "support/widgets/TracingTestGame.h"
#include "widgets/paths/BezierPath.h"

namespace {

#ifdef VANDORIA_TEST_GAMES_EXECUTABLE

using engine::Color;
using engine::Vector2;

// On 1280 x 800 the drawing square is 640 pixels across in the middle of the window.
constexpr float kWidth = 1280, kHeight = 800, kSide = 640;
Vector2 Pixel(Vector2 c) { return {(kWidth - kSide) / 2 + c.x * kSide, (kHeight - kSide) / 2 + c.y * kSide}; }

// A drag along the stroke, in window fractions from the top left.
std::string DragAlong(const vandoria::Stroke& stroke, float seconds) {
    std::string line = "drag";
    for (const Vector2& c : stroke) {
        const Vector2 p = Pixel(c);
        line += " " + std::to_string(p.x / kWidth) + " " + std::to_string(1.0f - p.y / kHeight);
    }
    return line + " " + std::to_string(seconds) + "\n";
}

bool NearInk(const Color& c) {
    const Color& ink = testgames::INK;
    return std::fabs(c.r - ink.r) + std::fabs(c.g - ink.g) + std::fabs(c.b - ink.b) < 0.25f;
}

// Some pixel within `r` of the point (pixels from the lower left) holds the ink.
bool InkNear(const engine::Texture2D& t, Vector2 p, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
            if (x >= 0 && y >= 0 && x < t.width() && y < t.height() && NearInk(t.GetPixel(x, y))) return true;
        }
    return false;
}

class SamplePortalsWindowTest : public testsupport::WindowGameTest {};

TEST_F(SamplePortalsWindowTest, ATapOnTheTracingPortalOpensTheGameAndAFingerInksTheFirstStroke) {
    const auto text = engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) + "/Patterns/Letters/a_lower.txt");
    ASSERT_TRUE(text);
    const auto letter = vandoria::BezierPath::LoadCurve(*text, 10);
    ASSERT_TRUE(letter && letter->size() == 2u);
    const std::string seed = folder.path() + "/seed.json";
    engine::WriteFileAtomic(seed, R"({"account": "dev@mail.com", "password": "pw-secret-1", "language": "ES",
        "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}]})");
    run.executable = VANDORIA_TEST_GAMES_EXECUTABLE;
    run.KeepShotsBeside("sampleportals");
    const std::string script = "timeout 30\nexpect scene SamplePortals\nwait 1\nshot portals.png\n"
                               "tap Portal_" + std::string(testgames::TRACING_TEST_GAME) +
                               "\ntimeout 90\nexpect scene " + testgames::TRACING_TEST_GAME +
                               "\nexpect text Traza la letra visible\nwait 6\nshot demo.png\n" +
                               DragAlong(letter->front(), 2.0f) + "wait 0.8\nshot stroke.png\nquit\n";
    const testsupport::GameRunResult r =
        run.Play(script, {"--seed", seed, "--scene", "SamplePortals", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[SamplePortal] opening PK3_LKV_TVL"), std::string::npos);
    EXPECT_GT(run.Shot("portals.png").width(), 0);

    const engine::Texture2D shot = run.Shot("stroke.png");
    ASSERT_EQ(shot.width(), 1280);
    int inked = 0;
    for (const Vector2& c : letter->front()) inked += InkNear(shot, Pixel(c), 4);
    EXPECT_GE(inked, static_cast<int>(letter->front().size()) * 9 / 10) << "the ink does not follow the stroke";
    // The start marker covers the second stroke's first point; no ink lies under the rest of it.
    const Vector2 second = Pixel(letter->at(1).front());
    const Color marker = shot.GetPixel(static_cast<int>(second.x), static_cast<int>(second.y));
    const Vector2 aside = Pixel({0.92f, 0.6f});  // beside the letter
    const Color clear = shot.GetPixel(static_cast<int>(aside.x), static_cast<int>(aside.y));
    EXPECT_GT(std::fabs(marker.r - clear.r) + std::fabs(marker.g - clear.g) + std::fabs(marker.b - clear.b), 0.3f)
        << "no start marker at the second stroke";
    EXPECT_FALSE(InkNear(shot, Pixel(letter->at(1).back()), 2)) << "the second stroke is inked already";
}

#endif

}  // namespace
