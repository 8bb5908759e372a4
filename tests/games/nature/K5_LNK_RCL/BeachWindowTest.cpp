// The beach in the game's executable on an X server, opened by its scene name and played by
// a script: the view turned by a drag, a piece touched, the companion bringing it; the shot
// shows the container row and the raised piece.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The first level's pieces lie where the shared generator's default seed puts them; the
// candy is 44 degrees to the right of the starting view (0.25 degrees a pixel of drag).
constexpr const char* kBeachRoad = R"(timeout 60
wait 3
drag 0.5 0.5 0.638 0.5 0.6
wait 1
tap recycling_plastic_candy
wait 1
tap recycling_plastic_candy
expect log - OnTrashRaised()
wait 1
shot raised.png
quit
)";

bool Near(const engine::Color& c, float r, float g, float b) {
    return std::abs(c.r - r) < 0.08f && std::abs(c.g - g) < 0.08f && std::abs(c.b - b) < 0.08f;
}

class BeachWindowTest : public testsupport::WindowGameTest {};

TEST_F(BeachWindowTest, TheRaisedPieceFloatsOverTheRowOfContainers) {
    run.KeepShotsBeside("beach");
    const testsupport::GameRunResult r = run.Play(kBeachRoad, {"--scene", "K5_LNK_RCL"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("raised.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom. The row sits 0.19 below the view's axis, 0.7 ahead,
    // the containers 0.1 apart: organic (brown) then plastic (yellow), unlit.
    const float fov = std::tan(30.0f * engine::Mathf::Deg2Rad), aspect = static_cast<float>(w) / h;
    auto px = [&](float lx, float ly) {
        return std::pair<int, int>(static_cast<int>((0.5f + lx / 0.7f / (fov * aspect) * 0.5f) * w),
                                   static_cast<int>((0.5f + ly / 0.7f / fov * 0.5f) * h));
    };
    const auto [ox, oy] = px(-0.05f, -0.19f);
    const auto [yx, yy] = px(0.05f, -0.19f);
    EXPECT_TRUE(Near(shot.GetPixel(ox, oy), 0x8D / 255.0f, 0x5A / 255.0f, 0x2B / 255.0f)) << "no organic container";
    // The drag hint's hand points at the plastic one: yellow around its centre.
    int yellow = 0;
    for (int y = yy - 30; y <= yy + 30; ++y)
        for (int x2 = yx - 30; x2 <= yx + 30; ++x2)
            yellow += Near(shot.GetPixel(x2, y), 0xF6 / 255.0f, 0xC6 / 255.0f, 0x00 / 255.0f);
    EXPECT_GT(yellow, 100) << "no plastic container";
    // The raised candy at the float point: pink somewhere around it.
    const auto [ux, uy] = px(0.0f, 0.06f);
    int pink = 0;
    for (int y = uy - 30; y <= uy + 30; ++y)
        for (int x2 = ux - 40; x2 <= ux + 40; ++x2) {
            const engine::Color c = shot.GetPixel(x2, y);
            pink += c.r > 0.6f && c.b > 0.45f && c.g < 0.5f;
        }
    EXPECT_GT(pink, 20) << "no raised piece at the float point";
}

}  // namespace
