// The pet bath in the game's executable on an X server, opened by its scene name: the first
// step's three cards along the bottom and the dirty pet in its tub before the tiled wall.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kPetBathRoad = R"(timeout 30
wait 9
shot pet_bath.png
quit
)";

class PetBathWindowTest : public testsupport::WindowGameTest {};

TEST_F(PetBathWindowTest, ABathStepShowsThreeCardsAndTheDirtyPet) {
    run.KeepShotsBeside("pet_bath");
    const testsupport::GameRunResult r =
        run.Play(kPetBathRoad, {"--scene", "INTER_NAT_Home_Shower_1", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("pet_bath.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    auto count = [&](int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    auto white = [](const engine::Color& c) { return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f; };
    auto tile = [](const engine::Color& c) { return c.b > 0.9f && c.r > 0.6f && c.r < 0.95f && c.g > c.r; };
    auto mud = [](const engine::Color& c) { return c.r > c.b + 0.08f && c.g > c.b && c.r < 0.75f && c.r > 0.15f; };

    // Three white cards side by side along the bottom.
    for (int x : {440, 640, 840}) EXPECT_GT(count(x, 660, 50, 50, white), 3000) << "no card at x " << x;
    EXPECT_GT(count(640, 150, 500, 100, tile), 20000) << "no tiled wall";
    EXPECT_GT(count(640, 360, 160, 120, mud), 2000) << "no dirty pet";
}

}  // namespace
