// The ring toss from its portal to the finish screen: nine rounds won by taps while the
// companion faces a tower, one miss among them; the coins are the rings that reached a tower.
#include "games/logic/PK3_GME_RIN/RingTossFixture.h"
#include "support/LoopbackServer.h"

namespace ringtosstest {
namespace {

TEST_F(RingTossTest, NineRoundsOfGoodThrowsPayTheRingsThatReachedATower) {
    SendAttemptsToServer();
    Open();
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_TRUE(ActivityManager::addCoinsDirectly);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    EXPECT_EQ(host->canvasGroupButtonExit->alpha, 1.0f) << "the exit button shows first";
    ASSERT_EQ(game->ringTowersList.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(game->ringTowersList[i]->towerNumber, i + 1);
    ASSERT_EQ(game->instructionsCompanion.size(), 3u);
    for (const auto& clip : game->instructionsCompanion) EXPECT_TRUE(clip);
    // Before the play button a tap throws nothing.
    Seconds(0.5f);
    Tap(Field());
    EXPECT_FALSE(Ring()->isFlying);
    EXPECT_TRUE(host->attempts.empty());

    Play();
    EXPECT_EQ(host->bar->toWin, 9);
    Miss();
    EXPECT_EQ(Attempts(false), 1u);
    EXPECT_EQ(game->ringsObtain, 0) << "a miss earns nothing";

    // Each round from its start: its towers in place, then a ring on a tower until it is won.
    std::vector<int> goals;
    while (game->gameStatus != Status::GameOver) {
        ASSERT_TRUE(StepUntil([&] { return !game->resetRunning(); }, 64 * 5));
        if (static_cast<int>(goals.size()) == host->bar->winned) {
            goals.push_back(game->ringGoal);
            EXPECT_EQ(static_cast<int>(game->ShownTowers().size()), game->level) << "round " << goals.size();
        }
        GoodThrow();
        ASSERT_LT(host->attempts.size(), 120u) << "the game never ended";
    }
    EXPECT_EQ(host->bar->winned, 9);
    ASSERT_EQ(goals.size(), 9u);
    EXPECT_EQ(goals[0], 1);
    EXPECT_EQ(goals[1], 2);
    EXPECT_EQ(goals[2], 3);
    for (size_t i = 3; i < 9; ++i) EXPECT_LE(goals[i], 10) << "round " << i;
    int rings = 0;
    for (int g : goals) rings += g;
    EXPECT_EQ(game->ringsObtain, rings);
    EXPECT_EQ(static_cast<int>(Attempts(true)), rings);

    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 10)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_GME_RIN");
    EXPECT_EQ(body["coins"], rings);
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), static_cast<size_t>(rings) + 1);
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    for (const auto& a : attempts) {
        EXPECT_EQ(a["achievementCardSlug"], "UAC_SRIN");
        EXPECT_EQ(a["conceptSlug"], "TROW");
    }
    EXPECT_EQ(Balance(), 10 + rings);
}

}  // namespace
}  // namespace ringtosstest
