// The oxygen clock against the basket trips: running out while the companion empties the
// basket, and running out while a littered animal waits, then Play again.
#include "activity/coins/Coins.h"
#include "games/nature/common/ocean/OceanFixture.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RotateTowards.h"

namespace oceantest {
namespace {

TEST_F(OceanTest, TheClockRunningOutWhileTheBasketIsEmptiedDrownsNobodyAndStartsAgain) {
    Debug::Capture log;
    Open(K6_LNK_RCA::GAME_CODE);
    game->levelWasteLimit = {1, 5};  // a scene whose first basket holds one piece
    game->timerDuration = 10.0f;
    Tap(game->playButton->GetComponent<Button>());
    ASSERT_TRUE(UntilDraggable());
    DragIn(ASeaFloorPiece());
    ASSERT_FALSE(game->oxygenEmpty) << "the piece came in too late for this clock";
    ASSERT_TRUE(game->cleaningBasket);
    bool emptiedWhileCleaning = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (game->oxygenEmpty) emptiedWhileCleaning = game->cleaningBasket;
            return game->oxygenEmpty;
        },
        64 * 12))
        << "the clock never ran out";
    EXPECT_TRUE(emptiedWhileCleaning);
    // The basket is emptied and brought back; the clock starts again, full.
    ASSERT_TRUE(StepUntil([&] { return game->level == 1 && !game->cleaningBasket; }, 64 * 20));
    ASSERT_TRUE(StepUntil([&] { return !game->oxygenEmpty; }, 64 * 10)) << "the clock did not start again";
    EXPECT_GT(game->timerCooldown, 9.0f);
    EXPECT_EQ(log.Count("<activity> >> AnimateCompanionDrowning()"), 0u);
    EXPECT_FALSE(game->playButton->activeInHierarchy());
    ASSERT_EQ(host->attempts.size(), 1u);
    EXPECT_TRUE(host->attempts[0].success);
}

TEST_F(OceanTest, PlayAgainFreesTheAnimalLeftWaitingAndStartsFromTheSeaFloor) {
    Debug::Capture log;
    Open(K6_LNK_RCA::GAME_CODE);
    game->levelWasteLimit = {1, 5};
    game->timerDuration = 200.0f;
    Tap(game->playButton->GetComponent<Button>());
    ASSERT_TRUE(UntilDraggable());
    DragIn(ASeaFloorPiece());
    ASSERT_TRUE(game->cleaningBasket);
    // Short oxygen for the second basket: it runs out while the first littered animal waits.
    game->timerDuration = 20.0f;
    ASSERT_TRUE(StepUntil([&] { return game->level == 1; }, 64 * 20));
    ASSERT_TRUE(UntilAnimalWaits()) << "no animal came to be helped";
    K6_LNK_RCA::AnimalToHelp waiting = game->animalToHelp;
    ASSERT_TRUE(StepUntil([&] { return game->playButton->activeInHierarchy(); }, 64 * 40)) << "no Play again";
    EXPECT_TRUE(game->helpingAnimal);
    EXPECT_FALSE(waiting.mvmtScr->enabled());
    EXPECT_EQ(game->playButtonText->text, DataManager::GetTextUI("ui_play_again"));

    Tap(game->playButton->GetComponent<Button>());
    Seconds(2.5f);
    // The sea floor again: level 0, nothing counted, the bar empty, five new pieces.
    EXPECT_EQ(game->level, 0);
    EXPECT_EQ(game->totalWasteCollected, 0);
    EXPECT_EQ(host->bar->winned, 0);
    int onFloor = 0;
    for (const auto& p : game->wasteDragScr) onFloor += p && !p->isWasteOnAnimal;
    EXPECT_EQ(onFloor, 5);
    // The animal left waiting swims on: mover, collider and turner on, the arrow hidden; its
    // waste went with the rest.
    EXPECT_FALSE(game->helpingAnimal);
    EXPECT_TRUE(waiting.mvmtScr->enabled());
    EXPECT_TRUE(waiting.collider->enabled());
    EXPECT_TRUE(waiting.rotationScr->enabled());
    EXPECT_FALSE(game->hintArrow->gameObject()->activeInHierarchy());
    EXPECT_FALSE(waiting.waste);
    // No animal is littered on the sea floor's level.
    const size_t throws = log.Count("Throwing another waste to an animal");
    Seconds(15.0f);
    EXPECT_EQ(log.Count("Throwing another waste to an animal"), throws);
    EXPECT_FALSE(game->helpingAnimal);
}

}  // namespace
}  // namespace oceantest
