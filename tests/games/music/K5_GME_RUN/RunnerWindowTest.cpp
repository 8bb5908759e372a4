// The notes runner in the game's executable on an X server, opened by its scene name: the
// play button tapped and the road running. The shot shows the companion on the lilac road
// between its coloured borders, with the first notes' letters coming towards it.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kRunnerRoad = R"(timeout 30
wait 1.5
tap Play
wait 4.4
shot runner.png
quit
)";

class RunnerWindowTest : public testsupport::WindowGameTest {};

TEST_F(RunnerWindowTest, TheCompanionRunsOnTheRoadTowardsTheNotesLetters) {
    run.KeepShotsBeside("runner");
    const testsupport::GameRunResult r = run.Play(kRunnerRoad, {"--scene", "K5_GME_RUN", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("runner.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    auto count = [&](int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    auto road = [](const engine::Color& c) { return c.r > 0.85f && c.b > 0.9f && c.g < c.b; };
    auto strong = [](const engine::Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.5f; };
    auto blue = [](const engine::Color& c) { return c.b > 0.7f && c.r < 0.6f && c.g > 0.4f; };
    auto yellow = [](const engine::Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.3f; };

    EXPECT_GT(count(640, 760, 300, 30, road), 10000) << "no road under the companion";
    // The companion in one of the two lanes, on the road.
    EXPECT_GT(std::max(count(785, 640, 70, 70, blue), count(495, 640, 70, 70, blue)), 2000) << "no companion";
    // The borders and the arch ahead in strong colours; the notes' yellow letters coming.
    EXPECT_GT(count(640, 420, 400, 60, strong), 1500) << "nothing coloured on the road ahead";
    EXPECT_GT(count(640, 340, 160, 80, yellow), 30) << "no letters on the road";
    EXPECT_EQ(r.output.find("Play again"), std::string::npos);
}

}  // namespace
