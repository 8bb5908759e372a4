// The ocean clean-up from its portal to the finish screen, by drags.
#include <map>

#include "games/nature/common/ocean/OceanFixture.h"
#include "support/LoopbackServer.h"

namespace oceantest {
namespace {

TEST_F(OceanTest, FiveSeaFloorPiecesAndFiveFreedAnimalsCleanTheOceanAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "NAT");
    EXPECT_EQ(host->bar->toWin, 10);
    ASSERT_TRUE(game->underwaterAnimalsScr) << "no sea life";
    // Quick littering: each animal comes half a second after the last was freed.
    game->minDelayThrowWasteOnAnimal = game->maxDelayThrowWasteOnAnimal = 0.5f;
    FillFromSeaFloor(5);
    EXPECT_EQ(host->bar->winned, 5);
    EXPECT_TRUE(game->cleaningBasket);
    // The first trip says the basket is full; the companion empties it and brings it back.
    EXPECT_TRUE(StepUntil([&] { return Said() == K6_LNK_RCA::BASKET_FULL_TO_CLEAN; }, 64 * 3));
    ASSERT_TRUE(StepUntil([&] { return game->level == 1; }, 64 * 20)) << "the basket was never emptied";
    EXPECT_TRUE(game->wasteCollectedOnLevel.empty());
    for (int animal = 0; animal < 5; ++animal) {
        FreeAnimal();
        EXPECT_EQ(host->bar->winned, 6 + animal);
        EXPECT_FALSE(game->helpingAnimal);
    }
    EXPECT_TRUE(host->bar->Finish());
    // The finish view waits for the emptying of the last basket.
    EXPECT_EQ(FinishScreen(), nullptr);
    EXPECT_TRUE(game->cleaningBasket);
    // The last trip brings a congratulation, not the basket-full line; the finish view only
    // after the basket was emptied.
    bool basketFull = false, finishBeforeEmptied = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!game) return FinishScreen() != nullptr;
            basketFull |= Said() == K6_LNK_RCA::BASKET_FULL_TO_CLEAN;
            finishBeforeEmptied |= ActivityManager::activityFinished && game->level < 2;
            return FinishScreen() != nullptr;
        },
        64 * 40))
        << "no finish screen; " << Active();
    EXPECT_FALSE(basketFull);
    EXPECT_FALSE(finishBeforeEmptied);
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K6_LNK_RCA");
    std::map<std::string, int> cards;
    for (const auto& a : body["conceptAttempts"]) {
        const std::string card = a["achievementCardSlug"].get<std::string>();
        const std::string concept_ = a["conceptSlug"].get<std::string>();
        ++cards[card];
        EXPECT_TRUE(a["success"].get<bool>());
        EXPECT_EQ(concept_.find("(Clone)"), std::string::npos);
        if (card == "UAC_IRCEN") EXPECT_EQ(concept_.rfind("recycling_", 0), 0u) << concept_;
        if (card == "UAC_RAPMMA") EXPECT_EQ(concept_.rfind("waste_", 0), 0u) << concept_;
    }
    EXPECT_EQ(cards["UAC_IRCEN"], 5);
    EXPECT_EQ(cards["UAC_RAPMMA"], 5);
}

}  // namespace
}  // namespace oceantest
