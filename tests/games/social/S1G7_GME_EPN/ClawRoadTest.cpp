// The emotion claw from its portal to the finish screen: an empty descent, a wrong grab, a
// time-out that adds two shapes, then right grabs until every shape is sorted; the attempts
// go to the back end and the coins drawn for the play are paid once.
#include "games/social/S1G7_GME_EPN/ClawFixture.h"
#include "support/LoopbackServer.h"

namespace clawtest {
namespace {

TEST_F(ClawTest, EmptyWrongAndRightGrabsSortThePileToTheFinish) {
    SendAttemptsToServer();
    const int before = Balance();
    Open(2, 2, 6.0f, 20.0f);
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_EQ(ActivityManager::activityIntelligence, "INTER");
    EXPECT_EQ(host->canvasGroupButtonExit->alpha, 1.0f) << "the exit button shows first";
    ASSERT_EQ(game->instructionsCompanion.size(), 3u);
    for (const auto& clip : game->instructionsCompanion) EXPECT_TRUE(clip);
    EXPECT_EQ(game->positiveEmotionsModels.size(), 3u);
    EXPECT_EQ(game->negativeEmotionsModels.size(), 4u);
    EXPECT_EQ(game->playButtonText->text, DataManager::GetTextUI("ui_play"));

    Play();
    EXPECT_EQ(game->allEmotions.size(), 2u);
    EXPECT_EQ(host->bar->toWin, 2);
    Settle();

    // Down where no shape lies: back up empty, idle at the top, nothing recorded.
    float gap = 0;
    ASSERT_TRUE(EmptySpot(1.6f, gap)) << "no room between the shapes";
    SteerTo(gap);
    Descend();
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_NEAR(Arm()->roboticArm->position().y, Arm()->topLimit, 0.1f);

    // A shape of the other kind: a failed attempt on its own card, and it falls back.
    for (int tries = 0; tries < 6 && Attempts(false) == 0; ++tries) {
        GameObject* other = Highest(Other(Arm()->emotionType));
        ASSERT_TRUE(other);
        SteerTo(other->transform()->position().x);
        Descend();
        Settle();
    }
    ASSERT_EQ(Attempts(false), 1u) << "no wrong grab";
    EXPECT_EQ(game->allEmotions.size() + Attempts(true), static_cast<size_t>(game->totalEmotions))
        << "a wrong shape stays on the pile";

    // Waiting lets the time-out come: two shapes more, the bar's total raised.
    ASSERT_TRUE(StepUntil([&] { return game->totalEmotions == 4; }, 64 * 21)) << "no time-out";
    EXPECT_EQ(host->bar->toWin, 4);
    Settle();

    // The right kind until all are sorted.
    for (int tries = 0; tries < 40 && !ActivityManager::activityFinished && FinishScreen() == nullptr; ++tries) {
        if (game->allEmotions.empty()) {
            Step();
            continue;
        }
        WaitForTimeOutIfClose();
        GameObject* right = Highest(Arm()->emotionType);
        if (!right) right = Highest(Other(Arm()->emotionType));
        SteerTo(right->transform()->position().x);
        Descend();
    }
    EXPECT_EQ(host->bar->toWin, game->totalEmotions);
    const int wrongGrabs = static_cast<int>(Attempts(false));
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 15)) << "no finish screen; " << Active();
    EXPECT_EQ(host->bar->winned, game ? game->totalEmotions : host->bar->toWin);
    Seconds(1.0f);

    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "S1G7_GME_EPN");
    const int coins = body["coins"].get<int>();
    EXPECT_GE(coins, 6);
    EXPECT_LE(coins, 14);
    int right = 0, wrong = 0;
    for (const auto& a : body["conceptAttempts"]) {
        const std::string card = a["achievementCardSlug"], slug = a["conceptSlug"];
        const bool positive = slug == "HAPPY" || slug == "SURPRISED";
        EXPECT_EQ(card, positive ? "UAC_CEPS" : "UAC_CENS") << slug;
        (a["success"].get<bool>() ? right : wrong)++;
    }
    EXPECT_EQ(wrong, wrongGrabs);
    EXPECT_GE(right, 4);
    EXPECT_EQ(Balance(), before + coins) << "paid once, what the play drew";
}

}  // namespace
}  // namespace clawtest
