// The shape game in the game's executable on an X server, opened by its scene name and traced
// by a script: the first shape of the shared generator's default seed is the triangle; its
// first side is drawn by a finger and the shot is taken before the second, with the accepted
// ink over the dashed template and the start marker at the second side.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The widget is 500 px square, centred 40 px below the middle of a 1280 x 800 window; the
// triangle's first side runs from its top (0.5, 0.85) to its left corner (0.15, 0.2).
constexpr const char* kMidTrace = R"(timeout 60
wait 5
expect log CONTINUE
drag 0.5 0.33125 0.3633 0.7375 0.8
wait 1.8
shot midtrace.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b, float tol = 0.08f) {
    return std::abs(c.r - r / 255.0f) < tol && std::abs(c.g - g / 255.0f) < tol && std::abs(c.b - b / 255.0f) < tol;
}

class ShapeWindowTest : public testsupport::WindowGameTest {};

TEST_F(ShapeWindowTest, MidTraceShowsTheInkOnTheFirstSideOverTheDashedTemplate) {
    run.KeepShotsBeside("shapes");
    const testsupport::GameRunResult r = run.Play(kMidTrace, {"--scene", "PK3_LKV_TGF", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("midtrace.png");
    ASSERT_EQ(shot.width(), 1280);
    const int h = shot.height();
    // Shot rows run from the top; screen points from the bottom.
    auto at = [&](int x2, int yTop) { return shot.GetPixel(x2, h - 1 - yTop); };
    // Ink along the first side: its middle and two points beside it.
    int ink = 0;
    for (float t : {0.25f, 0.5f, 0.75f}) {
        const int px = static_cast<int>(640 + (465 - 640) * t), py = static_cast<int>(265 + (590 - 265) * t);
        ink += Near(at(px, py), 0x29, 0x52, 0xE6, 0.15f);
    }
    EXPECT_EQ(ink, 3) << "no ink on the traced side";
    // The right side is still the dashed grey template, and no ink is there.
    int grey = 0, stray = 0;
    for (int y = 300; y < 570; ++y)
        for (int x2 = 660; x2 < 830; ++x2) {
            const engine::Color c = at(x2, y);
            grey += Near(c, 0x8B, 0x8B, 0x8B);
            stray += Near(c, 0x29, 0x52, 0xE6, 0.15f);
        }
    EXPECT_GT(grey, 1500) << "no dashed template on the untraced side";
    EXPECT_EQ(stray, 0);
    // The start marker of the second side, a green ring at the left corner.
    int green = 0;
    for (int y = 570; y < 610; ++y)
        for (int x2 = 445; x2 < 485; ++x2) green += Near(at(x2, y), 0x16, 0xCC, 0x90, 0.12f);
    EXPECT_GT(green, 200) << "no start marker at the second side";
}

}  // namespace
