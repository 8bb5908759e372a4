// The spiral runner from its portal: a ride that jumps every low obstacle collects
// the letters of the alphabet in order until the continue button shows; the next loss leads
// to the finish screen, which pays the score; every new letter was one attempt.
#include <set>

#include "games/letters/PK3_GME_SPI/SpiralFixture.h"
#include "support/LoopbackServer.h"

namespace spiraltest {
namespace {

TEST_F(SpiralTest, TheAlphabetCollectedShowsContinueAndTheNextLossPaysTheScore) {
    SendAttemptsToServer();
    Open();
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_TRUE(ActivityManager::addCoinsDirectly);
    EXPECT_EQ(ActivityManager::activityIntelligence, "LIN");
    ASSERT_EQ(game->listOfChunksPooled.size(), 40u);
    ASSERT_GE(game->listOfChunksIngame.size(), 15u);
    EXPECT_EQ(game->listOfChars.size(), 27u);
    // The scene's settings for a shorter, steadier ride: a letter on every piece, a faster
    // board, no holes until the alphabet is done (then the next ones end the run).
    game->letterSpawnPercent = 100;
    game->rotateSpeed = 1.5f;
    game->noHoles = true;
    Play();

    while (!game->buttonContinue->activeSelf()) {
        RideStep();
        ASSERT_NE(game->gameStatus, Status::GameOver)
            << "lost at score " << game->score << " after " << game->lettersObtained.size() << " letters";
        ASSERT_LT(Time::time(), 60.0f) << "the alphabet was never completed";
    }
    EXPECT_TRUE(game->completedAlphabet || game->goalReached);
    EXPECT_EQ(game->lettersObtained.front(), "a");
    EXPECT_TRUE(host->needShowFinishViewInExit);

    // Riding on without jumping: the first hole or obstacle ends the run, then the finish.
    game->noHoles = false;
    while (game->gameStatus == Status::Playing) {
        RideStep(false);
        ASSERT_LT(Time::time(), 120.0f) << "never lost";
    }
    const int score = game->score;
    const int letters = static_cast<int>(game->lettersObtained.size());
    EXPECT_GE(score, letters);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 6)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_GME_SPI");
    EXPECT_EQ(body["coins"], score);
    // One right attempt per distinct letter, then the loss on the last letter.
    ASSERT_EQ(body["conceptAttempts"].size(), static_cast<size_t>(letters + 1));
    std::set<std::string> cards;
    for (size_t i = 0; i + 1 < body["conceptAttempts"].size(); ++i) {
        const auto& a = body["conceptAttempts"][i];
        EXPECT_TRUE(a["success"].get<bool>());
        cards.insert(a["achievementCardSlug"].get<std::string>());
    }
    EXPECT_EQ(cards.size(), static_cast<size_t>(letters));
    EXPECT_TRUE(cards.count("UAC_SPIA"));
    EXPECT_TRUE(cards.count("UAC_SPINN")) << "Spanish rides the ñ";
    EXPECT_FALSE(body["conceptAttempts"].back()["success"].get<bool>());
    EXPECT_EQ(Balance(), 10 + score);
}

}  // namespace
}  // namespace spiraltest
