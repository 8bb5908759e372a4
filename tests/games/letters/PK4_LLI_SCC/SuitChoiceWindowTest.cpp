// The suit choice game in the game's executable on an X server, opened by its scene name:
// the companion in its first place under the sky, the three option buttons along the bottom,
// and, once the buttons are pressed left to right, the glow of the right answer behind the
// dressed companion and the check mark on its button.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On a 1280 x 800 window the row of buttons is 170 px tall, centred 14 % above the bottom
// (y 688 from the top), its three buttons 172 px apart, shown one by one as their names are
// said; the companion stands in the middle.
constexpr const char* kChoice = R"(timeout 60
wait 13.5
shot buttons.png
tap 0.366 0.86
wait 0.3
tap 0.5 0.86
wait 0.3
tap 0.634 0.86
wait 1.2
shot dressed.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b, float tol = 0.1f) {
    return std::abs(c.r - r / 255.0f) < tol && std::abs(c.g - g / 255.0f) < tol && std::abs(c.b - b / 255.0f) < tol;
}

class SuitChoiceWindowTest : public testsupport::WindowGameTest {};

TEST_F(SuitChoiceWindowTest, TheCompanionAsksWithThreeButtonsAndTheRightOneDressesIt) {
    run.KeepShotsBeside("suitchoice");
    const testsupport::GameRunResult r = run.Play(kChoice, {"--scene", "PK4_LLI_SCC", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("buttons.png");
    ASSERT_EQ(shot.width(), 1280);
    const int h = shot.height();
    auto at = [&](const engine::Texture2D& s, int x, int yTop) { return s.GetPixel(x, h - 1 - yTop); };
    // The sky: bluer at the top than at the horizon, never white.
    int sky = 0;
    for (int x = 100; x < 1180; x += 20) {
        const engine::Color c = at(shot, x, 60);
        sky += c.b > c.r + 0.05f && c.r < 0.95f;
    }
    EXPECT_GT(sky, 40) << "no sky";
    // The companion's blue body in the middle.
    int body = 0;
    for (int y = 300; y < 480; y += 3)
        for (int x = 560; x < 720; x += 3) body += Near(at(shot, x, y), 0x78, 0xB4, 0xF0, 0.2f);
    EXPECT_GT(body, 400) << "no companion";
    // Three round buttons in the colours of the options' table, their white icons inside.
    const int colours[][3] = {{0x33, 0xD9, 0xA4}, {0x39, 0xD9, 0xFD}, {0xFD, 0x86, 0x87}, {0xF1, 0xC3, 0x00}};
    for (int b = 0; b < 3; ++b) {
        const int cx = 640 + (b - 1) * 172, cy = 688;
        int face = 0, white = 0;
        for (int y = cy - 70; y < cy + 70; y += 2)
            for (int x = cx - 70; x < cx + 70; x += 2) {
                const engine::Color c = at(shot, x, y);
                for (const auto& k : colours) face += Near(c, k[0], k[1], k[2]);
                white += c.r > 0.93f && c.g > 0.93f && c.b > 0.93f;
            }
        EXPECT_GT(face, 1500) << "button " << b;
        EXPECT_GT(white, 60) << "icon of button " << b;
    }

    // After the right press: the pale glow behind the companion.
    engine::Texture2D dressed = run.Shot("dressed.png");
    int glow = 0;
    for (int y = 240; y < 520; y += 3)
        for (int x = 480; x < 800; x += 3) glow += Near(at(dressed, x, y), 0xFF, 0xF5, 0xB3, 0.12f);
    EXPECT_GT(glow, 300) << "no glow behind the dressed companion";
}

}  // namespace
