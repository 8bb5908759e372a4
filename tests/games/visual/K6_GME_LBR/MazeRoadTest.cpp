// The tilt maze from its portal to the finish screen: eight mazes solved, the first after a
// fall into a hole and a roll off the board; the coins are paid once.
#include "games/visual/K6_GME_LBR/MazeFixture.h"
#include "support/LoopbackServer.h"

namespace mazetest {
namespace {

TEST_F(MazeTest, EightMazesOneLostFirstPayOneDrawOnce) {
    SendAttemptsToServer();
    Open();
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_EQ(ActivityManager::activityIntelligence, "KIN");
    EXPECT_TRUE(game->paused) << "the ball waits for Play";
    ASSERT_TRUE(game->introClip);
    ASSERT_TRUE(game->failClip);
    for (const auto& c : game->randomIntruction) EXPECT_TRUE(c);
    const int before = Balance();
    Play();
    EXPECT_EQ(host->bar->toWin, 8);

    // A hole first: the ball drops, the maze pauses and the ball comes back to the start.
    const std::vector<Cell> holes = Holes();
    ASSERT_FALSE(holes.empty());
    Carry(holes[0]);
    ASSERT_TRUE(StepUntil([&] { return game->paused; }, 64 * 2)) << "the hole took no ball";
    EXPECT_EQ(Attempts(false), 1u);
    ASSERT_TRUE(StepUntil([&] { return !game->paused && game->sequences() == 0; }, 64 * 20));
    const Vector3 start = game->CellPosition(game->generator.a_pos, 1.0f);
    EXPECT_LT(Vector3(game->sphere->transform()->localPosition - start).magnitude(), 0.5f) << "the ball is not back at the start";
    // Off the board: a second loss on the same maze is not reported again.
    game->sphere->transform()->localPosition = Vector3(game->S * 1.2f, 0.5f, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return game->paused; }, 64)) << "off the board went unseen";
    ASSERT_TRUE(StepUntil([&] { return !game->paused && game->sequences() == 0; }, 64 * 20));
    EXPECT_EQ(Attempts(false), 1u);
    EXPECT_EQ(host->bar->winned, 0) << "a loss never advances the bar";

    std::vector<int> sizes;
    for (int maze = 0; maze < 8; ++maze) {
        sizes.push_back(game->generator.R);
        Solve();
        if (HasFailure()) return;
    }
    EXPECT_EQ((std::vector<int>{6, 6, 8, 8, 12, 12, 16, 16}), sizes);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 10)) << "no finish screen; " << Active();
    Seconds(1.0f);

    const int paid = host->coins->coinsWonByPlay;
    EXPECT_GE(paid, 6);
    EXPECT_LE(paid, 14);
    EXPECT_EQ(Balance(), before + paid) << "the coins were paid more than once";
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K6_GME_LBR");
    EXPECT_EQ(body["coins"], paid);
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 9u);
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    for (const auto& a : attempts) {
        EXPECT_EQ(a["achievementCardSlug"], "UAC_MAZ");
        EXPECT_EQ(a["conceptSlug"], "completed_maze");
    }
}

}  // namespace
}  // namespace mazetest
