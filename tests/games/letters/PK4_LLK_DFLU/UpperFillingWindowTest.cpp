// The upper-case letter-filling game in the game's executable on an X server, opened by its
// scene name: the letter's outline over its faint picture, the tray of five materials along
// the bottom (the brush's slot empty), and materials dragged from the tray onto the letter.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The main camera stands 10 units before the letters with a 60 degree view: on a 1280 x 800
// window a unit is 69.3 px; the letter's middle is 0.6 units up (y 0.448 from the top), the
// tray's slots 2.5 units from each other 3.7 units down (y 0.820), the first at x 0.162.
constexpr const char* kFilling = R"(timeout 60
wait 7
shot letter.png
drag 0.162 0.820 0.5 0.40 0.6
wait 0.5
drag 0.297 0.820 0.5 0.45 0.6
wait 0.5
drag 0.432 0.820 0.5 0.50 0.6
wait 0.5
drag 0.568 0.820 0.47 0.35 0.6
wait 0.5
drag 0.703 0.820 0.53 0.55 0.6
wait 1.5
shot filling.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b, float tol = 0.08f) {
    return std::abs(c.r - r / 255.0f) < tol && std::abs(c.g - g / 255.0f) < tol && std::abs(c.b - b / 255.0f) < tol;
}

class UpperFillingWindowTest : public testsupport::WindowGameTest {};

TEST_F(UpperFillingWindowTest, TheLetterStandsOverTheTrayAndTakesTheDraggedMaterials) {
    run.KeepShotsBeside("letterfill");
    const testsupport::GameRunResult r = run.Play(kFilling, {"--scene", "PK4_LLK_DFLU", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D letter = run.Shot("letter.png");
    ASSERT_EQ(letter.width(), 1280);
    const int h = letter.height();
    auto at = [&](const engine::Texture2D& shot, int x, int yTop) { return shot.GetPixel(x, h - 1 - yTop); };
    // The letter: its grey outline and its faint red picture within 2.2 units of its middle.
    int grey = 0, pink = 0;
    for (int y = 200; y < 520; y += 2)
        for (int x = 480; x < 800; x += 2) {
            const engine::Color c = at(letter, x, y);
            grey += Near(c, 0x8B, 0x8B, 0x8B, 0.1f);
            pink += c.r > 0.9f && c.g > 0.7f && c.g < 0.88f && c.b > 0.6f && c.b < 0.85f;
        }
    EXPECT_GT(grey, 300) << "no outline";
    EXPECT_GT(pink, 300) << "no faint letter";
    // The tray: a material at each of the first five slots, none at the brush's.
    auto coloured = [&](const engine::Texture2D& shot, int cx, int cy) {
        int n = 0;
        for (int y = cy - 40; y < cy + 40; ++y)
            for (int x = cx - 40; x < cx + 40; ++x) {
                const engine::Color c = at(shot, x, y);
                n += std::abs(c.r - 0.95f) + std::abs(c.g - 0.93f) + std::abs(c.b - 0.84f) > 0.25f;
            }
        return n;
    };
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_GT(coloured(letter, static_cast<int>(640 + (slot - 2.5f) * 2.5f * 69.28f), 656), 400) << "slot " << slot;
    EXPECT_LT(coloured(letter, static_cast<int>(640 + 2.5f * 2.5f * 69.28f), 656), 100) << "the brush waits";

    // Dragged materials now lie on the letter, and the tray is full again.
    engine::Texture2D filling = run.Shot("filling.png");
    int changed = 0;
    for (int y = 200; y < 520; y += 2)
        for (int x = 480; x < 800; x += 2) {
            const engine::Color a = at(letter, x, y), b = at(filling, x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
        }
    EXPECT_GT(changed, 200) << "no material on the letter";
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_GT(coloured(filling, static_cast<int>(640 + (slot - 2.5f) * 2.5f * 69.28f), 656), 400)
            << "slot " << slot << " refilled";
}

}  // namespace
