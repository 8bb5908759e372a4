// The dot-to-dot in the game's executable on an X server, opened by its scene name on the
// desktop: the triangle's three spheres, two finger drags joining them, the finished figure
// with its lines and its name, then the Next button's square.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// Where the triangle's spheres show on 1280 x 800 (the camera looks 0.12 above the figure's
// middle, 1.2 m away): 1 at the top, 2 bottom right, 3 bottom left.
constexpr const char* kDotsRoad = R"(timeout 30
wait 5
shot figure.png
drag 0.5 0.373 0.638 0.735 0.5
wait 0.3
drag 0.638 0.735 0.362 0.735 0.5
wait 1.2
shot named.png
wait 3
tap 0.9 0.88
wait 1
shot second.png
quit
)";

float Distance(const engine::Color& a, const engine::Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Pixels in the square that differ from `background` / that read as the lines' yellow-orange.
struct Counts {
    int other = 0, line = 0, white = 0;
};

Counts Count(const engine::Texture2D& shot, float fx, float fyTop, int half, const engine::Color& background) {
    Counts c;
    const int cx = static_cast<int>(shot.width() * fx), cy = static_cast<int>(shot.height() * (1.0f - fyTop));
    for (int y = std::max(0, cy - half); y < std::min(shot.height(), cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(shot.width(), cx + half); ++x) {
            const engine::Color p = shot.GetPixel(x, y);
            c.other += Distance(p, background) > 0.3f;
            c.line += p.r > 0.85f && p.g > 0.5f && p.g < 0.85f && p.b < 0.3f;
            c.white += p.r > 0.93f && p.g > 0.93f && p.b > 0.93f;
        }
    return c;
}

class DotsWindowTest : public testsupport::WindowGameTest {};

TEST_F(DotsWindowTest, TheTriangleJoinedByTwoDragsAndNamedThenTheSquare) {
    run.KeepShotsBeside("dots");
    run.timeoutSeconds = 150;
    const testsupport::GameRunResult r = run.Play(kDotsRoad, {"--scene", "K6_MLV_MFG", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("::: PC MODE"), std::string::npos);

    engine::Texture2D figure = run.Shot("figure.png");
    ASSERT_GT(figure.width(), 0);
    const engine::Color bg = figure.GetPixel(figure.width() * 3 / 4, figure.height() / 2);
    struct At {
        float x, y;
    };
    const At spheres[3] = {{0.5f, 0.373f}, {0.638f, 0.735f}, {0.362f, 0.735f}};
    for (const At& s : spheres) {
        const Counts ball = Count(figure, s.x, s.y, 14, bg);
        EXPECT_GT(ball.other, 500) << "no sphere at " << s.x << ", " << s.y;
    }
    const Counts empty = Count(figure, 0.5f, 0.6f, 14, bg);
    EXPECT_LT(empty.other, 50) << "something in the triangle's middle";

    engine::Texture2D named = run.Shot("named.png");
    ASSERT_GT(named.width(), 0);
    // The two joined sides and the fixed third, half way along each.
    const At sides[3] = {{0.569f, 0.554f}, {0.5f, 0.735f}, {0.431f, 0.554f}};
    for (const At& s : sides) EXPECT_GT(Count(named, s.x, s.y, 10, bg).line, 20) << "no line at " << s.x;
    // The name panel at the bottom.
    EXPECT_GT(Count(named, 0.5f, 0.9f, 30, bg).white, 1500) << "no name panel";

    engine::Texture2D second = run.Shot("second.png");
    ASSERT_GT(second.width(), 0);
    const engine::Color bg2 = second.GetPixel(second.width() * 3 / 4, second.height() / 2);
    // The square's four corners (2.5 units out, the lower pair a little nearer the camera's
    // axis below its tilt).
    int corners = 0;
    for (const At& s : {At{0.388f, 0.408f}, At{0.611f, 0.408f}, At{0.616f, 0.772f}, At{0.384f, 0.772f}})
        corners += Count(second, s.x, s.y, 14, bg2).other > 500;
    EXPECT_EQ(corners, 4) << "not the square's four spheres";
}

}  // namespace
