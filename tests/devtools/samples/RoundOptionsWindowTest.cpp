// The carousel and the round options in the game's executable on an X server: the row shown
// one by one, a card tapped to the centre and chosen, an option marked with its check mark.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kRoad = R"(timeout 30
expect scene TestRoundOptions
wait 5
shot shown.png
tap Card 2
wait 2
tap Card 2
expect log Card chosen 2
tap Option_coat
expect log Option chosen coat
wait 1
shot answered.png
quit
)";

// Pixels of the shot within `tolerance` of an RGB colour, in a region (fractions of the shot).
int Count(const engine::Texture2D& shot, int r, int g, int b, float x0, float y0, float x1, float y1,
          float tolerance = 0.06f) {
    int n = 0;
    const engine::Color want = engine::Color::FromBytes(r, g, b, 255);
    for (int y = static_cast<int>(y0 * shot.height()); y < static_cast<int>(y1 * shot.height()); ++y)
        for (int x = static_cast<int>(x0 * shot.width()); x < static_cast<int>(x1 * shot.width()); ++x) {
            const engine::Color c = shot.GetPixel(x, y);
            n += std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
                 std::abs(c.b - want.b) < tolerance;
        }
    return n;
}

class RoundOptionsWindowTest : public testsupport::WindowGameTest {};

TEST_F(RoundOptionsWindowTest, TheCarouselCentresTheTappedCardAndTheChosenOptionGetsItsCheckMark) {
    run.KeepShotsBeside("roundoptions");
    const testsupport::GameRunResult r = run.Play(kRoad, {"--scene", "TestRoundOptions", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    // Texture rows run from the bottom: the cards are in the upper half (y 0.5..1), the
    // options in the lower part (y 0.05..0.4).
    const engine::Texture2D shown = run.Shot("shown.png");
    ASSERT_GT(shown.width(), 0);
    EXPECT_GT(Count(shown, 0xFF, 0x49, 0x53, 0.4f, 0.5f, 0.6f, 1.0f), 5000) << "card 1 (red) is not centred";
    for (const auto& [r_, g_, b_] : {std::tuple{0x33, 0xD9, 0xA4}, {0x39, 0xD9, 0xFD}, {0xFD, 0x86, 0x87}})
        EXPECT_GT(Count(shown, r_, g_, b_, 0.0f, 0.05f, 1.0f, 0.4f), 3000) << "an option face is missing";

    const engine::Texture2D answered = run.Shot("answered.png");
    EXPECT_GT(Count(answered, 0xF6, 0xC6, 0x00, 0.4f, 0.5f, 0.6f, 1.0f), 5000) << "card 2 (yellow) is not centred";
    EXPECT_GT(Count(answered, 0x16, 0xCC, 0x90, 0.35f, 0.05f, 0.65f, 0.4f), 300) << "no check mark on the coat";
    EXPECT_LT(Count(answered, 0x33, 0xD9, 0xA4, 0.0f, 0.05f, 1.0f, 0.4f), 500) << "the umbrella is not dimmed";
}

}  // namespace
