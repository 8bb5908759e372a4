// The layout sample in the game's executable on an X server, opened by its scene name: the
// 2 x 3 grid's cells sit in order from the lower left with background between them, the four
// border pieces meet the white target, and the strip of 3D elements stands along the bottom.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

using engine::Color;

constexpr const char* kLayoutRoad = R"(timeout 30
expect scene SampleLayout
wait 1
shot layout.png
quit
)";

const Color kSand(0.96f, 0.93f, 0.84f, 1);
const Color kFrame(0.196f, 0.796f, 0.957f, 1);
const Color kCells[6] = {Color(1.0f, 0.286f, 0.325f, 1),   Color(0.965f, 0.776f, 0.0f, 1),
                         Color(0.0f, 0.835f, 0.576f, 1),   Color(1.0f, 0.294f, 0.0f, 1),
                         Color(0.910f, 0.243f, 0.992f, 1), Color(0.424f, 0.494f, 1.0f, 1)};

bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.04f && std::abs(a.g - b.g) < 0.04f && std::abs(a.b - b.b) < 0.04f;
}

class SampleLayoutWindowTest : public testsupport::WindowGameTest {};

TEST_F(SampleLayoutWindowTest, TheGridCellsAndTheBordersAroundTheTargetAreDrawnInPlace) {
    run.KeepShotsBeside("samplelayout");
    const testsupport::GameRunResult r = run.Play(kLayoutRoad, {"--scene", "SampleLayout", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[FillHorizontal]"), std::string::npos) << r.output;
    engine::Texture2D shot = run.Shot("layout.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    // Fractions of the window from its lower left.
    auto at = [&](float fx, float fy) {
        return shot.GetPixel(static_cast<int>(fx * 1280), static_cast<int>(fy * 800));
    };

    // The grid spans x 0.05 to 0.5 and y 0.25 to 0.85: cells 0 to 2 in the lower row.
    for (int i = 0; i < 6; ++i) {
        const float x0 = 0.05f + 0.15f * static_cast<float>(i % 3), y0 = 0.25f + 0.3f * static_cast<float>(i / 3);
        EXPECT_TRUE(Near(at(x0 + 0.075f, y0 + 0.15f), kCells[i])) << "cell " << i << " centre";
        EXPECT_TRUE(Near(at(x0 + 0.135f, y0 + 0.15f), kCells[i])) << "cell " << i << " near its right edge";
        EXPECT_TRUE(Near(at(x0 + 0.075f, y0 + 0.27f), kCells[i])) << "cell " << i << " near its top edge";
    }
    // Background between the cells, the padding on each side of a cell line.
    for (float x : {0.2f, 0.35f}) EXPECT_TRUE(Near(at(x, 0.4f), kSand)) << "between columns at " << x;
    EXPECT_TRUE(Near(at(0.2f, 0.55f), kSand)) << "where the rows meet";

    // The white target spans x 0.6 to 0.9, y 0.3 to 0.8; each border's inner edge meets it and
    // its outer edge stays on its line (0.55, 0.95, 0.25, 0.85).
    EXPECT_TRUE(Near(at(0.75f, 0.55f), Color::white())) << "target centre";
    struct Edge {
        const char* name;
        float inX, inY, borderX, borderY, outX, outY;
    };
    for (const Edge& e : {Edge{"left", 0.603f, 0.55f, 0.575f, 0.55f, 0.545f, 0.55f},
                          Edge{"right", 0.897f, 0.55f, 0.925f, 0.55f, 0.955f, 0.55f},
                          Edge{"top", 0.75f, 0.796f, 0.75f, 0.825f, 0.75f, 0.857f},
                          Edge{"bottom", 0.75f, 0.304f, 0.75f, 0.275f, 0.75f, 0.243f}}) {
        EXPECT_TRUE(Near(at(e.inX, e.inY), Color::white())) << e.name << ": the target inside its edge";
        EXPECT_TRUE(Near(at(e.borderX, e.borderY), kFrame)) << e.name << " border";
        EXPECT_TRUE(Near(at(e.outX, e.outY), kSand)) << e.name << ": background past the border";
    }

    // The strip's 3D elements along the bottom: many pixels there are not background.
    int shapes = 0;
    for (int y = 0; y < 170; y += 2)
        for (int x = 0; x < 1280; x += 2) shapes += !Near(shot.GetPixel(x, y), kSand);
    EXPECT_GT(shapes, 3000) << "no strip of elements";
}

}  // namespace
