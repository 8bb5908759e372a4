// The counting grid in the game's executable on an X server, opened by its scene name and
// played by a script: the first four options answered by tapping their cards (the shared
// generator's default seed decides them); the shot shows level 2's nine cards beside its
// grid of crabs.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kGridRoad = R"(timeout 60
wait 5
tap 4
wait 7
tap 1
wait 7
tap 7
wait 7
tap 4
wait 7
expect log = N: 10 Obj: crab Lv: 2 indexOpt: 4
wait 3
shot level2.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b) {
    return std::abs(c.r - r / 255.0f) < 0.06f && std::abs(c.g - g / 255.0f) < 0.06f &&
           std::abs(c.b - b / 255.0f) < 0.06f;
}

class GridWindowTest : public testsupport::WindowGameTest {};

TEST_F(GridWindowTest, LevelTwoShowsNineColouredCardsBesideTheGrid) {
    run.KeepShotsBeside("grid");
    const testsupport::GameRunResult r = run.Play(kGridRoad, {"--scene", "PK3_MLN_SN10", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("level2.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // The three card colours and the white digits fill the right half; the crabs the left.
    int blue = 0, green = 0, orange = 0, white = 0, crab = 0;
    for (int y = 0; y < h; y += 2)
        for (int x2 = 0; x2 < w; x2 += 2) {
            const engine::Color c = shot.GetPixel(x2, y);
            if (x2 > w / 2) {
                blue += Near(c, 0x6C, 0x7E, 0xFF);
                green += Near(c, 0x00, 0xB8, 0x7E);
                orange += Near(c, 0xFF, 0x6A, 0x2A);
                white += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
            } else {
                crab += c.r > 0.7f && c.g < 0.5f && c.b < 0.35f;
            }
        }
    // Nine cards of about 95 pixels: the two blue ones more than the others together.
    EXPECT_GT(blue, 2000) << "no blue cards";
    EXPECT_GT(green, 1000) << "no green cards";
    EXPECT_GT(orange, 1000) << "no orange cards";
    EXPECT_GT(white, 500) << "no digits on the cards";
    EXPECT_GT(crab, 300) << "no crabs in the grid";
}

}  // namespace
