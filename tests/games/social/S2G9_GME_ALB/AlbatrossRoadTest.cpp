// The albatross flock from its portal: the start screen until Play, three levels flown by the
// held leader through good clouds, the climb and congratulation after each, and the finish
// view paying the score; the attempts go over loopback.
#include "engine/ui/Button.h"

#include "games/social/S2G9_GME_ALB/AlbatrossFixture.h"
#include "support/LoopbackServer.h"

namespace albatrosstest {
namespace {

TEST_F(AlbatrossTest, ThreeLevelsFlownThroughGoodCloudsEndInTheFinishViewPayingTheScore) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "INTER");
    ASSERT_EQ(game->birdList.size(), 7u);
    ASSERT_EQ(game->faceList.size(), 24u);
    EXPECT_EQ(game->birdList[0]->gameObject()->name, "bird_leader");
    // Each comparison adds 0 or 1, so of the 24 pooled faces 13 must carry this name and the other
    // 11 must not.
    int good = 0;
    for (const auto& f : game->faceList) good += f->gameObject()->name == "face_good";
    EXPECT_EQ(good, 13);
    for (const auto& t : game->faceTextures) EXPECT_TRUE(t);
    EXPECT_EQ(game->albEnviro->enviroIslands.size(), 100u);
    EXPECT_EQ(game->albEnviro->enviroClouds.size(), 50u);
    EXPECT_EQ(game->anvNuvix->instructionsCompanion.size(), 3u);
    // The start screen stays until Play: nothing moves.
    Seconds(2.0f);
    EXPECT_EQ(game->gameStatus, S2G9_GME_ALB::GAME_STATUS::INIT);
    for (const auto& f : game->faceList) EXPECT_FALSE(f->gameObject()->activeSelf());
    // Set before Play, so that level 1 already runs with it.
    game->debugSliderToGo = 1;  // one good cloud a level
    Play();
    // Indexed by level - 1. All 7 birds stay in birdList at every level, so the flock's size shows
    // only in how many are active: 3 of 7 in level 1.
    const int birds[] = {3, 5, 7};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game->currentLevel, level);
        int active = 0;
        for (const auto& b : game->birdList) active += b->gameObject()->activeSelf();
        EXPECT_EQ(active, birds[level - 1]);
        EXPECT_FLOAT_EQ(game->birdSlider->maxValue(), level == 1 ? 20.0f : 30.0f);
        UntilFlockReady();
        // The score is not expected to restart between levels, so each level is measured against
        // its own starting value.
        const int before = game->score;
        Hold();
        ASSERT_TRUE(Leader()->isTouching) << "the leader was not held";
        // A step is 1/64 s, so 64 * 40 allows 2560 steps, or 40 seconds of play, before the level
        // counts as stuck.
        ASSERT_TRUE(Steer([&] { return game->gameStatus == S2G9_GME_ALB::GAME_STATUS::END; }, 64 * 40))
            << "the level never ended; score " << game->score << " slider " << game->birdSlider->value();
        Release();
        EXPECT_GT(game->score, before);
        // Only levels 1 and 2 lead back to PLAYING; after level 3 the finish screen is awaited
        // instead.
        if (level < 3)
            ASSERT_TRUE(StepUntil([&] { return game->gameStatus == S2G9_GME_ALB::GAME_STATUS::PLAYING; }, 64 * 5));
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 10)) << "no finish screen; " << Active();
    EXPECT_EQ(host->bar->winned, 3);
    EXPECT_EQ(host->coins->coinsWonByPlay, game ? game->score : host->coins->coinsWonByPlay);
    // Leaves time for the request to reach the loopback server before its list is read.
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // One request carries the attempts of all three levels. The check must stop the test on
    // failure, because puts[0] is read next.
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "S2G9_GME_ALB");
    // Missed good clouds may be in the list too, so only successes count; three levels give at
    // least 3, and extra clouds met may add more.
    int hits = 0;
    for (const auto& a : body["conceptAttempts"])
        hits += a["achievementCardSlug"] == "UAC_IPPRL" && a["success"].get<bool>();
    EXPECT_GE(hits, 3) << "one good cloud a level";
}

}  // namespace
}  // namespace albatrosstest
