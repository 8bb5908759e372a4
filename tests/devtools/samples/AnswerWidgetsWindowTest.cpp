// The answer widgets' sample in the game's executable on an X server: a wrong answer, then the
// right one, then a wrong and the right option; the shot shows the right answer button green
// with its checkmark, the wrong ones white again, and the right option bar green.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kAnswerRoad = R"(timeout 30
expect scene AnswerWidgetsSample
wait 1
tap Answer_star
wait 1.2
tap Answer_sun
wait 0.3
tap Option_C
wait 0.2
tap Option_B
wait 1.2
expect log Answer right: sun
expect log  - CORRECT
shot answers.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b, float tolerance = 0.08f) {
    return std::abs(c.r - r / 255.0f) < tolerance && std::abs(c.g - g / 255.0f) < tolerance &&
           std::abs(c.b - b / 255.0f) < tolerance;
}

class AnswerWidgetsWindowTest : public testsupport::WindowGameTest {};

TEST_F(AnswerWidgetsWindowTest, TheRightAnswerShowsGreenWithItsCheckmarkAndTheRightOptionGreen) {
    run.KeepShotsBeside("answers");
    const testsupport::GameRunResult r =
        run.Play(kAnswerRoad, {"--scene", "AnswerWidgetsSample", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("answers.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom. The row spans 0.4..0.74 of the height: the middle slot
    // (the sun) is green-turquoise, its neighbours are not.
    auto count = [&](int x0, int x1, int y0, int y1, auto pred) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(shot.GetPixel(x, y));
        return n;
    };
    const int rowBottom = static_cast<int>(h * 0.41f), rowTop = static_cast<int>(h * 0.73f);
    auto turquoise = [](const engine::Color& c) { return Near(c, 0, 190, 165); };
    const int middle = count(w * 2 / 5, w * 3 / 5, rowBottom, rowTop, turquoise);
    const int left = count(0, w / 3, rowBottom, rowTop, turquoise);
    const int right = count(w * 2 / 3, w, rowBottom, rowTop, turquoise);
    EXPECT_GT(middle, 20000) << "the right answer is not green";
    EXPECT_LT(left, 200) << "a wrong answer stayed coloured";
    EXPECT_LT(right, 200);
    // The checkmark: a white disc with a darker turquoise ring and tick at the face's top right.
    const int ring = count(w / 2, w * 3 / 5 + 20, rowTop - 80, rowTop + 30,
                           [](const engine::Color& c) { return Near(c, 0, 133, 115, 0.06f); });
    const int white = count(w / 2, w * 3 / 5 + 20, rowTop - 80, rowTop + 30,
                            [](const engine::Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; });
    EXPECT_GT(ring, 150) << "no checkmark ring";
    EXPECT_GT(white, 300) << "no checkmark disc";
    // The option list below: option B's bar (the middle one) green, option C's back to white.
    const auto optionGreen = [](const engine::Color& c) { return Near(c, 0, 213, 147); };
    const int b = count(w * 3 / 10, w * 7 / 10, static_cast<int>(h * 0.16f), static_cast<int>(h * 0.24f), optionGreen);
    const int cBar =
        count(w * 3 / 10, w * 7 / 10, static_cast<int>(h * 0.05f), static_cast<int>(h * 0.13f), optionGreen);
    EXPECT_GT(b, 10000) << "the right option is not green";
    EXPECT_LT(cBar, 200) << "the wrong option did not come back";
}

}  // namespace
