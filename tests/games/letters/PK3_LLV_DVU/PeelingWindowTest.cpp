// The vowel-peeling game in the game's executable on an X server, opened by its scene name:
// the first vowel of the shared generator's default seed stands in the middle in its scratch
// colour with its ink outline, a finger rubbed over its upper half paints that half darker, and
// once it is all rubbed the vowel goes and the character's word shows.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The vowel's widget is 460 px square, centred 40 px above the middle of the 1280 x 800
// window: x 410 to 870, y 130 to 590 from the top; the letter fills about 84 % of it.
constexpr const char* kPeeling = R"(timeout 60
wait 5
shot vowel.png
drag 0.35 0.22 0.65 0.22 0.35 0.26 0.65 0.26 0.35 0.30 0.65 0.30 0.35 0.34 0.65 0.34 0.35 0.38 0.65 0.38 0.35 0.42 0.65 0.42 2.5
wait 1.5
shot half.png
drag 0.35 0.46 0.65 0.46 0.35 0.50 0.65 0.50 0.35 0.54 0.65 0.54 0.35 0.58 0.65 0.58 0.35 0.62 0.65 0.62 0.35 0.66 0.65 0.66 0.35 0.70 0.65 0.70 2.5
wait 5
shot reward.png
quit
)";

class PeelingWindowTest : public testsupport::WindowGameTest {};

TEST_F(PeelingWindowTest, TheVowelStandsInItsScratchColourAndItsRubbedHalfTurnsDarker) {
    run.KeepShotsBeside("peeling");
    const testsupport::GameRunResult r = run.Play(kPeeling, {"--scene", "PK3_LLV_DVU", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D before = run.Shot("vowel.png");
    engine::Texture2D after = run.Shot("half.png");
    ASSERT_EQ(before.width(), 1280);
    ASSERT_EQ(after.width(), 1280);
    const int h = before.height();
    auto at = [&](const engine::Texture2D& shot, int x, int yTop) { return shot.GetPixel(x, h - 1 - yTop); };
    auto luma = [](const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    // Before: the background's colour at the corners, the letter in another colour and the
    // dark ink of its outline in the widget.
    const engine::Color background = at(before, 40, 760);
    int letter = 0, ink = 0;
    for (int y = 130; y < 590; y += 2)
        for (int x = 410; x < 870; x += 2) {
            const engine::Color c = at(before, x, y);
            const float d = std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b);
            letter += d > 0.08f && luma(c) > 0.5f;
            ink += luma(c) < 0.3f;
        }
    EXPECT_GT(letter, 3000) << "no letter in its scratch colour";
    EXPECT_GT(ink, 300) << "no outline";
    // After: pixels of the upper half turned darker, the lower half as it was.
    auto darkened = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = 410; x < 870; x += 2) n += luma(at(before, x, y)) - luma(at(after, x, y)) > 0.12f;
        return n;
    };
    EXPECT_GT(darkened(150, 340), 2000) << "the rubbed half";
    EXPECT_LT(darkened(420, 590), 200) << "the lower half untouched";
    // Peeled: the vowel gone, the white word bar under the character.
    engine::Texture2D reward = run.Shot("reward.png");
    ASSERT_EQ(reward.width(), 1280);
    int white = 0;
    for (int y = 600; y < 680; y += 2)
        for (int x = 480; x < 800; x += 2) white += luma(at(reward, x, y)) > 0.95f;
    EXPECT_GT(white, 2500) << "no word bar";
}

}  // namespace
