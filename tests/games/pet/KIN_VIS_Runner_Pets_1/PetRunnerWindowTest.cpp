// The pet runner in the game's executable on an X server, opened by its scene name: the
// instruction, the countdown, then the pet running on the grey road between green verges
// under the sky, the score at the upper right.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kPetRunnerRoad = R"(timeout 30
wait 11
key Right
wait 0.4
shot pet_runner.png
quit
)";

class PetRunnerWindowTest : public testsupport::WindowGameTest {};

TEST_F(PetRunnerWindowTest, ThePetRunsOnTheRoadUnderTheSky) {
    run.KeepShotsBeside("pet_runner");
    const testsupport::GameRunResult r =
        run.Play(kPetRunnerRoad, {"--scene", "KIN_VIS_Runner_Pets_1", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("pet_runner.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    auto count = [&](int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    auto road = [](const engine::Color& c) {
        return std::abs(c.r - c.g) < 0.06f && c.b > c.r && c.b - c.r < 0.15f && c.r > 0.3f && c.r < 0.7f;
    };
    auto grass = [](const engine::Color& c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; };
    auto sky = [](const engine::Color& c) { return c.b > 0.9f && c.r < 0.85f && c.g > 0.75f; };
    auto fur = [](const engine::Color& c) { return c.r > 0.6f && c.g > 0.3f && c.g < c.r - 0.1f && c.b < c.g - 0.05f; };

    EXPECT_GT(count(640, 700, 200, 60, road), 20000) << "no road under the pet";
    EXPECT_GT(count(80, 700, 60, 60, grass) + count(1200, 700, 60, 60, grass), 3000) << "no verges";
    EXPECT_GT(count(640, 60, 500, 40, sky), 20000) << "no sky";
    EXPECT_GT(count(760, 560, 200, 160, fur), 1500) << "no pet in the right lane";
}

}  // namespace
