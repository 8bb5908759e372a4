// The letter-monster game in the game's executable on an X server, opened by its scene name
// with a star file that gives "A" all three stars and "B" its first: the menu shows the
// letter cards with their yellow stars; a tap on the centred card ("A") moves the camera to
// the table, where the monster waits under five cookies with letters on them.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

using engine::Color;

constexpr const char* kMonster = R"(timeout 60
wait 4
shot menu.png
tap 0.5 0.47
wait 8
shot table.png
quit
)";

constexpr const char* kStars =
    R"({"Items":[{"id":"A","stars":[true,true,true]},{"id":"B","stars":[true,false,false]}]})";

// The palette yellow of the stars.
bool Yellow(const Color& c) { return c.r > 0.9f && c.g > 0.82f && c.b > 0.5f && c.b < 0.8f; }

class MonsterWindowTest : public testsupport::WindowGameTest {};

TEST_F(MonsterWindowTest, TheMenuShowsLetterCardsWithStarsAndTheTableShowsTheMonsterAndItsCookies) {
    // The game's child when no one is logged in has the id 0; the file of each language.
    std::filesystem::create_directories(run.dataFolder + "/0");
    for (const char* lang : {"ES", "EN", "PT"})
        std::ofstream(run.dataFolder + "/0/pk3_llv_mac__stars_0_" + lang + ".json") << kStars;
    run.KeepShotsBeside("lettermonster");
    const testsupport::GameRunResult r = run.Play(kMonster, {"--scene", "PK3_LLV_MAC", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D menu = run.Shot("menu.png");
    ASSERT_EQ(menu.width(), 1280);
    const int h = menu.height();
    auto at = [&](const engine::Texture2D& shot, int x, int yTop) { return shot.GetPixel(x, h - 1 - yTop); };
    // The centred card ("A", 1.25 times larger): a white card with a coloured letter and three
    // yellow stars along its bottom.
    int white = 0, letter = 0, yellow = 0;
    for (int y = 220; y < 580; y += 2)
        for (int x = 480; x < 800; x += 2) {
            const Color c = at(menu, x, y);
            white += c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
            letter += (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b})) > 0.15f && !Yellow(c);
            yellow += Yellow(c);
        }
    EXPECT_GT(white, 3000) << "no card";
    EXPECT_GT(letter, 1500) << "no letter on the card";
    EXPECT_GT(yellow, 300) << "no yellow stars";
    // The card right of it ("B") has one yellow star, the next ("C") none.
    auto yellowIn = [&](const engine::Texture2D& shot, int x0, int x1) {
        int n = 0;
        for (int y = 480; y < 600; ++y)
            for (int x = x0; x < x1; ++x) n += Yellow(at(shot, x, y));
        return n;
    };
    EXPECT_GT(yellowIn(menu, 800, 1100), 40) << "B's star";
    EXPECT_LT(yellowIn(menu, 800, 1100), yellowIn(menu, 480, 800)) << "B has fewer stars than A";

    // The table: the blue monster low in the middle, cookies above it.
    engine::Texture2D table = run.Shot("table.png");
    int blue = 0, cookie = 0, ink = 0;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < 1280; x += 2) {
            const Color c = at(table, x, y);
            const bool isBlue = c.b > 0.8f && c.r < 0.45f && c.g > 0.5f && c.g < 0.75f;
            if (isBlue && y > 450) ++blue;
            cookie += y < 420 && c.r > 0.8f && c.g > 0.55f && c.g < 0.75f && c.b < 0.45f;
            ink += y < 420 && c.r > 0.25f && c.r < 0.5f && c.g > 0.1f && c.g < 0.28f && c.b < 0.15f;
        }
    EXPECT_GT(blue, 3000) << "no monster";
    EXPECT_GT(cookie, 500) << "no cookies";
    EXPECT_GT(ink, 60) << "no letters on the cookies";
}

}  // namespace
