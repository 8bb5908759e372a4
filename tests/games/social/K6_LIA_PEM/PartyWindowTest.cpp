// The party in the game's executable on an X server, opened by its scene name: once the
// companion has hidden behind its mother and asked its first question, the shot shows the
// party with the yes and no buttons in front of it and the question in the banner.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kPartyRoad = R"(timeout 60
expect log <K6_LIA_PEM> buttons of question 0
wait 1
shot question.png
quit
)";

class PartyWindowTest : public testsupport::WindowGameTest {};

TEST_F(PartyWindowTest, TheFirstQuestionShowsItsYesAndNoButtonsOverTheParty) {
    run.KeepShotsBeside("party");
    const testsupport::GameRunResult r = run.Play(kPartyRoad, {"--scene", "K6_LIA_PEM", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("question.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    auto near = [](engine::Color c, float r, float g, float b, float tol) {
        return std::abs(c.r - r) < tol && std::abs(c.g - g) < tol && std::abs(c.b - b) < tol;
    };
    // Count by rows of the picture (from the bottom): the sky above, the lawn below, and the
    // two buttons' faces in the middle band.
    int sky = 0, lawn = 0, green = 0, red = 0, banner = 0, samples = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const engine::Color c = shot.GetPixel(x, y);
            ++samples;
            if (y > h * 3 / 4) sky += near(c, 0xBF / 255.0f, 0xE6 / 255.0f, 1.0f, 0.08f);
            // The companion's banner with the question, white over the sky at the top left,
            // below the exit button's corner.
            if (y > h * 13 / 20 && x < w * 2 / 5) banner += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
            if (y < h / 4) lawn += c.g > c.r + 0.1f && c.g > c.b + 0.1f;
            if (y > h / 5 && y < h * 4 / 5) {
                green += near(c, 0.09f, 0.8f, 0.56f, 0.12f);
                red += near(c, 1.0f, 0.29f, 0.33f, 0.12f);
            }
        }
    EXPECT_GT(sky, samples / 40) << "no sky at the top";
    EXPECT_GT(lawn, samples / 40) << "no lawn at the bottom";
    EXPECT_GT(green, 150) << "no yes button";
    EXPECT_GT(red, 150) << "no no button";
    EXPECT_GT(banner, samples / 200) << "no question banner at the top";
}

}  // namespace
