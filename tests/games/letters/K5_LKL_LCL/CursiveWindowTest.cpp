// The cursive letters in the game's executable on an X server, opened by their scene name and
// played by a script: the letter "c" is picked in the grid and written by a finger along its
// path; the first shot shows the ink over the letter's picture, the second the grid again
// with the written letter's three yellow stars beside letters with grey ones.
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"
#include "widgets/paths/BezierPath.h"

namespace {

using engine::Color;
using engine::Vector2;
using vandoria::BezierPath;
using vandoria::Stroke;

bool Near(const Color& c, int r, int g, int b, float tol = 0.1f) {
    return std::abs(c.r - r / 255.0f) < tol && std::abs(c.g - g / 255.0f) < tol && std::abs(c.b - b / 255.0f) < tol;
}

// The tracing widget is 500 px square, centred 40 px below the middle of the 1280 x 800
// window: canvas point (x, y) (y up) lies at pixel (390 + 500 x, 690 - 500 y) from the top left.
Vector2 Pixel(Vector2 c) { return {390.0f + 500.0f * c.x, 690.0f - 500.0f * c.y}; }

// The script's drag along the letter's path (one movement), the finger running a little past
// its end as a hand does.
std::string DragAlong(const Stroke& s, float seconds) {
    std::ostringstream out;
    out << "drag";
    for (const Vector2& c : s) {
        const Vector2 p = Pixel(c);
        out << " " << p.x / 1280.0f << " " << p.y / 800.0f;
    }
    const Vector2 d = s.back() - s[s.size() - 2];
    const Vector2 past = Pixel(s.back() + d * (0.03f / d.magnitude()));
    out << " " << past.x / 1280.0f << " " << past.y / 800.0f << " " << seconds << "\n";
    return out.str();
}

class CursiveWindowTest : public testsupport::WindowGameTest {};

TEST_F(CursiveWindowTest, ALetterWrittenByAFingerGetsItsYellowStarsInTheGrid) {
    const auto text = engine::Resources::LoadText("Patterns/Letters/c_lower_cursive");
    ASSERT_TRUE(text);
    const auto pattern = BezierPath::LoadCurve(text->text, 10);
    ASSERT_TRUE(pattern && pattern->size() == 1u) << "one stroke";

    run.KeepShotsBeside("cursive");
    const std::string script = "timeout 60\nwait 3\ntap Template_3\nexpect log LETTER: c\nwait 4\n" +
                               DragAlong(pattern->front(), 2.0f) +
                               "wait 0.4\nshot written.png\ntap ButtonNext\nwait 1\nshot grid.png\nquit\n";
    const testsupport::GameRunResult r = run.Play(script, {"--scene", "K5_LKL_LCL", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D written = run.Shot("written.png");
    ASSERT_EQ(written.width(), 1280);
    const int h = written.height();
    auto at = [&](const engine::Texture2D& shot, int x, int yTop) { return shot.GetPixel(x, h - 1 - yTop); };
    // Over the letter's box (the picture's middle): the finger's ink, green as the right answer
    // shows it, inside the picture's dark red outline, and the black dots along it; the
    // checkmark beside the letter, not over it.
    auto count = [&](const engine::Texture2D& shot, int x0, int y0, int x1, int y1, int r, int g, int b) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(at(shot, x, y), r, g, b, 0.08f);
        return n;
    };
    EXPECT_GT(count(written, 530, 370, 760, 560, 0x00, 0xFF, 0x00), 2000) << "no ink on the letter";
    EXPECT_GT(count(written, 530, 370, 760, 560, 0xB2, 0x33, 0x3A), 400) << "no letter picture round the ink";
    EXPECT_GT(count(written, 530, 370, 760, 560, 0x22, 0x22, 0x2E), 500) << "no dots on the ink";
    EXPECT_EQ(count(written, 530, 370, 760, 560, 0x16, 0xCC, 0x90), 0) << "the checkmark covers the letter";
    EXPECT_GT(count(written, 900, 250, 1180, 560, 0x16, 0xCC, 0x90), 5000) << "no checkmark beside the letter";

    engine::Texture2D grid = run.Shot("grid.png");
    ASSERT_EQ(grid.width(), 1280);
    // The first row of three cards: "c" (the third) has yellow stars, "a" and "b" grey ones.
    // The cards' star strip (a card spans 350 to 730 from the top, its stars 640 to 700).
    EXPECT_GT(count(grid, 900, 640, 1070, 700, 0xFF, 0xC7, 0x2E), 1200) << "no yellow stars on the written letter";
    EXPECT_EQ(count(grid, 160, 640, 780, 700, 0xFF, 0xC7, 0x2E), 0) << "yellow stars on letters not written";
    EXPECT_GT(count(grid, 215, 640, 385, 700, 0xC7, 0xC7, 0xCC), 1200) << "no grey stars on \"a\"";
    // Each card shows its letter's picture; the dots went with the tracing.
    for (int x0 : {165, 505, 846}) EXPECT_GT(count(grid, x0, 400, x0 + 272, 600, 0xFF, 0x49, 0x53), 1000) << x0;
    // Below the banner (its writing has the dots' colour).
    EXPECT_EQ(count(grid, 0, 300, 1280, 800, 0x22, 0x22, 0x2E), 0) << "dots left over the grid";
}

}  // namespace
