// The digit game in the game's executable on an X server, opened by its scene name: the first
// digit of the shared generator's default seed is 3, its dashed grey template in the middle
// with three gold circles floating round it.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kDigit = R"(timeout 60
wait 6
expect text Trace the number 3 visible
shot digit.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b, float tol = 0.08f) {
    return std::abs(c.r - r / 255.0f) < tol && std::abs(c.g - g / 255.0f) < tol && std::abs(c.b - b / 255.0f) < tol;
}

class DigitWindowTest : public testsupport::WindowGameTest {};

TEST_F(DigitWindowTest, TheDigitsTemplateStandsInTheMiddleWithItsGoldCircles) {
    run.KeepShotsBeside("digits");
    const testsupport::GameRunResult r = run.Play(kDigit, {"--scene", "PK3_MKV_TN5", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("digit.png");
    ASSERT_EQ(shot.width(), 1280);
    const int h = shot.height();
    int grey = 0, gold = 0;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < 1280; x += 2) {
            const engine::Color c = shot.GetPixel(x, h - 1 - y);
            // The widget: 500 px square, 40 px below the middle.
            if (x >= 390 && x < 890 && y >= 190 && y < 690) grey += Near(c, 0x8B, 0x8B, 0x8B);
            gold += Near(c, 0xFF, 0xC7, 0x2E, 0.1f);
        }
    EXPECT_GT(grey, 1500) << "no dashed template";
    EXPECT_GT(gold, 3 * 500) << "fewer than three circles";
}

}  // namespace
