// The oxygen free game from its portal: Play, the oxygen running out, Play again, two full
// baskets and the finish screen paying a coin per piece.
#include <map>

#include "engine/anim/Animator.h"

#include "activity/coins/Coins.h"
#include "games/nature/common/ocean/OceanFixture.h"
#include "support/LoopbackServer.h"

namespace oceantest {
namespace {

// One long run goes through a lost round and a won one in the same opened game, because the finish
// screen, the coins and the attempts sent depend on both. The clock's length is set before each
// press of Play: short to lose, long to win. The won round fills one basket from the sea floor and
// a second from five animals, one piece each. The last part reads what the local server received
// and checks that the two rounds arrived together.
TEST_F(OceanTest, TheClockRunsOutThenAReplayOfTwoBasketsFinishesAndPaysACoinAPiece) {
    SendAttemptsToServer();
    Debug::Capture log;
    Open(K6_LNK_RCA::GAME_CODE);
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_EQ(ActivityManager::activityIntelligence, "NAT");
    ASSERT_TRUE(game->playButton && game->playButton->activeInHierarchy());
    EXPECT_EQ(game->playButtonText->text, DataManager::GetTextUI("ui_play"));
    EXPECT_TRUE(game->wasteDragScr.size() == 5u);
    // Read before the first round, so the final comparison would also show coins paid for the lost
    // one.
    const int balance = Balance();

    // A short clock the first time: the companion drowns before a piece is in.
    game->timerDuration = 12.0f;
    // The clock's length is changed before the press, so that this round runs with it.
    Tap(game->playButton->GetComponent<Button>());
    EXPECT_FALSE(game->playButton->activeInHierarchy());
    Seconds(1.0f);
    // The first press does not start with the basket swim; only the replay below is expected to
    // reach that state.
    EXPECT_FALSE(game->companionAnimator->GetCurrentAnimatorStateInfo(0).IsName("swim_with_basket"));
    ASSERT_TRUE(StepUntil([&] { return game->oxygenEmpty; }, 64 * 40)) << "the clock never ran out";
    ASSERT_TRUE(StepUntil([&] { return game->playButton->activeInHierarchy(); }, 64 * 15)) << "no Play again";
    EXPECT_EQ(log.Count("<activity> >> AnimateCompanionDrowning()"), 1u);
    EXPECT_EQ(game->playButtonText->text, DataManager::GetTextUI("ui_play_again"));
    // Drowning records a single failed attempt, however many pieces were left on the floor.
    ASSERT_EQ(host->attempts.size(), 1u);
    EXPECT_FALSE(host->attempts[0].success);
    EXPECT_EQ(host->attempts[0].achievementCardSlug, "UAC_RITOX");
    EXPECT_EQ(host->attempts[0].conceptSlug, "collected_in_time");

    // Play again with time enough and quick littering: the second press swims with the basket.
    game->timerDuration = 200.0f;
    // Equal limits leave no random spread: waste is thrown on an animal after 0.5 s each time.
    game->minDelayThrowWasteOnAnimal = game->maxDelayThrowWasteOnAnimal = 0.5f;
    Tap(game->playButton->GetComponent<Button>());
    ASSERT_TRUE(StepUntil(
        [&] { return game->companionAnimator->GetCurrentAnimatorStateInfo(0).IsName("swim_with_basket"); }, 64 * 5));
    ASSERT_TRUE(StepUntil([&] { return game->level == 0 && game->wasteDragScr.size() >= 10u; }, 64 * 5));
    EXPECT_EQ(game->totalWasteCollected, 0);
    // Ten to win are the five pieces from the floor and the five from the animals; the lost round
    // leaves nothing on the bar.
    EXPECT_EQ(host->bar->toWin, 10);
    EXPECT_EQ(host->bar->winned, 0);
    FillFromSeaFloor(5);
    // The level rises only after the full basket has been emptied, and the animals' pieces belong
    // to that next level.
    ASSERT_TRUE(StepUntil([&] { return game->level == 1; }, 64 * 20))
        << "the first basket was never emptied: " << host->bar->winned << " in, cleaning " << game->cleaningBasket
        << ", oxygen out " << game->oxygenEmpty << ", level " << game->level;
    for (int animal = 0; animal < 5; ++animal) FreeAnimal();
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 40)) << "no finish screen; " << Active();
    Seconds(1.0f);
    EXPECT_EQ(Balance(), balance + 10) << "one coin a piece";
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // One request carries the attempts of both rounds: ten successes, one per piece, and the one
    // failure from the drowning.
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K6_GME_ROX");
    int won = 0, lost = 0;
    for (const auto& a : body["conceptAttempts"]) {
        EXPECT_EQ(a["achievementCardSlug"], "UAC_RITOX");
        EXPECT_EQ(a["conceptSlug"], "collected_in_time");
        (a["success"].get<bool>() ? won : lost)++;
    }
    EXPECT_EQ(won, 10);
    EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace oceantest
