// The animals game in the game's executable on an X server, opened by its scene name: the
// shot, once every number was spoken, shows the animals above the five number buttons.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kHerdRoad = R"(timeout 60
wait 13
shot animals.png
quit
)";

float Distance(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class HerdWindowTest : public testsupport::WindowGameTest {};

TEST_F(HerdWindowTest, TheAnimalsStandAboveFiveNumberButtons) {
    run.KeepShotsBeside("herd");
    const testsupport::GameRunResult r = run.Play(kHerdRoad, {"--scene", "PK3_MLN_SN5", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("animals.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom. The buttons' row: a white disc with a dark digit at each
    // of the five button centres (190 units apart, 105 up, on a 1280 x 800 canvas).
    const float unit = h / 800.0f;
    for (int i = 0; i < 5; ++i) {
        const int cx = static_cast<int>(w / 2 + (i - 2) * 190 * unit), cy = static_cast<int>(105 * unit);
        int white = 0, dark = 0;
        for (int y = cy - 50; y <= cy + 50; ++y)
            for (int x2 = cx - 50; x2 <= cx + 50; ++x2) {
                const engine::Color c = shot.GetPixel(x2, y);
                white += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
                dark += c.r < 0.35f && c.g < 0.35f && c.b < 0.4f;
            }
        EXPECT_GT(white, 2500) << "button " << i << " is not a white disc";
        EXPECT_GT(dark, 300) << "button " << i << " shows no digit";
    }
    // The animals: above the buttons and below the banner, much that is not the sky.
    const engine::Color sky = shot.GetPixel(w - 4, h / 2);
    int animal = 0;
    for (int y = static_cast<int>(h * 0.3f); y < static_cast<int>(h * 0.8f); y += 2)
        for (int x2 = 0; x2 < w; x2 += 2) animal += Distance(shot.GetPixel(x2, y), sky) > 0.3f;
    EXPECT_GT(animal, 5000) << "no animals on the field";
}

}  // namespace
