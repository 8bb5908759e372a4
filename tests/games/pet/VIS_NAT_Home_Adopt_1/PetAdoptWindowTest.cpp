// The lost-pet search in the game's executable on an X server, opened by its scene name and
// played by a script: the map opened and closed, the stick turned left and pushed forward to
// the tuxedo cat the default seed puts at the left of the square, the cat tapped; the shots
// show the map's markers and the cat's question with its three picture options.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kAdoptRoad = R"(timeout 60
wait 14
tap BtnMap
wait 0.5
shot map.png
tap BtnMap
drag 0.14 0.8 0.06 0.8 0.7 hold
release
drag 0.14 0.8 0.14 0.72 2.2 hold
release
tap cat_tuxedo
wait 6
expect text What is the best thing to do? visible
shot question.png
quit
)";

bool Near(const engine::Color& c, int r, int g, int b, float tol = 0.08f) {
    return std::abs(c.r - r / 255.0f) < tol && std::abs(c.g - g / 255.0f) < tol && std::abs(c.b - b / 255.0f) < tol;
}

class PetAdoptWindowTest : public testsupport::WindowGameTest {};

TEST_F(PetAdoptWindowTest, TheMapShowsThePetsAndANearPetAsksItsQuestion) {
    run.KeepShotsBeside("adopt");
    const testsupport::GameRunResult r = run.Play(kAdoptRoad, {"--scene", "VIS_NAT_Home_Adopt_1", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D map = run.Shot("map.png");
    ASSERT_GT(map.width(), 0);
    int red = 0, blue = 0, grass = 0;
    for (int y = 0; y < map.height(); y += 2)
        for (int x = map.width() / 4; x < map.width() * 3 / 4; x += 2) {
            const engine::Color c = map.GetPixel(x, y);
            red += Near(c, 0xFF, 0x59, 0x4D, 0.12f);
            blue += Near(c, 0x6B, 0x7D, 0xFF, 0.12f);
            grass += Near(c, 0xA6, 0xF0, 0x96, 0.12f) || Near(c, 0x8E, 0xD4, 0x7A, 0.12f);
        }
    // Six pet markers and the walker's, over the city's ground seen from above.
    EXPECT_GT(red, 1500) << "no pet markers on the map";
    EXPECT_GT(blue, 200) << "no walker's marker on the map";
    EXPECT_GT(grass, 5000) << "no city on the map";

    engine::Texture2D question = run.Shot("question.png");
    ASSERT_GT(question.width(), 0);
    int white = 0, ring = 0, orange = 0;
    for (int y = 0; y < question.height() / 2; y += 2)
        for (int x = 0; x < question.width() * 3 / 4; x += 2) {
            const engine::Color c = question.GetPixel(x, y);
            white += c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
            ring += Near(c, 0x00, 0xB8, 0x7E);
            orange += Near(c, 0xF2, 0x9A, 0x4A, 0.1f);
        }
    // The lower half: the white panel and cards with their green rings, the cat picture.
    EXPECT_GT(white, 20000) << "no question panel";
    EXPECT_GT(ring, 1500) << "no option cards";
    EXPECT_GT(orange, 300) << "no cat picture among the options";
}

}  // namespace
