// The lower-case vowel game in the game's executable on an X server, opened by its scene name:
// the first vowel of the shared generator's default seed is "i", its dashed grey template in
// the middle with red letters "i" floating round it.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kVowel = R"(timeout 60
wait 6
expect text Trace the letter i visible
shot vowel.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b, float tol = 0.08f) {
    return std::abs(c.r - r / 255.0f) < tol && std::abs(c.g - g / 255.0f) < tol && std::abs(c.b - b / 255.0f) < tol;
}

class LowerVowelWindowTest : public testsupport::WindowGameTest {};

TEST_F(LowerVowelWindowTest, TheVowelsTemplateStandsInTheMiddleWithItsLettersFloatingRound) {
    run.KeepShotsBeside("vowels");
    const testsupport::GameRunResult r = run.Play(kVowel, {"--scene", "PK3_LKV_TVL", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("vowel.png");
    ASSERT_EQ(shot.width(), 1280);
    const int h = shot.height();
    int grey = 0, red = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 1280; ++x) {
            const engine::Color c = shot.GetPixel(x, h - 1 - y);
            if (x >= 390 && x < 890 && y >= 190 && y < 690) grey += Near(c, 0x8B, 0x8B, 0x8B);
            red += Near(c, 0xFF, 0x4A, 0x54, 0.1f);
        }
    EXPECT_GT(grey, 2000) << "no dashed template";
    EXPECT_GT(red, 300) << "no floating letters";
}

}  // namespace
