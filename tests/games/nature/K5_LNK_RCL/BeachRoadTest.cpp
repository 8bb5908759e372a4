// The beach from its portal to the finish screen, by touches and drags.
#include <set>

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/nature/K5_LNK_RCL/BeachFixture.h"
#include "support/LoopbackServer.h"

namespace beachtest {
namespace {

// Plays all four levels with right drops only, then checks what reached the loopback server. Each
// drop must raise the bar by one, and the last drop of a level must leave the next one current
// before the loop goes round. The bar's 14 is the sum of the levels' pieces, 3 + 3 + 4 + 4, and
// the attempt sent at the end holds one success for each.
TEST_F(BeachTest, FourLevelsOfRightDropsCleanTheBeachAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "NAT");
    EXPECT_EQ(host->bar->toWin, 14);
    int drops = 0;
    for (int level = 0; level < 4; ++level) {
        ASSERT_EQ(K5_LNK_RCL::numLv, level);
        // Read once, so that the loop's bound does not follow the game's own counter.
        const int pieces = game->remainingResidues;
        for (int i = 0; i < pieces; ++i) {
            SortOne();
            ++drops;
            EXPECT_EQ(host->bar->winned, drops);
            EXPECT_EQ(host->bar->Finish(), drops == 14) << "drop " << drops;
        }
    }
    EXPECT_TRUE(host->bar->Finish());
    EXPECT_EQ(host->bar->winned, 14);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    // Gives the request time to arrive before the server's list is read.
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_LNK_RCL");
    ASSERT_EQ(body["conceptAttempts"].size(), 14u);
    std::set<std::string> cards;
    for (const auto& a : body["conceptAttempts"]) {
        cards.insert(a["achievementCardSlug"].get<std::string>());
        EXPECT_TRUE(a["success"].get<bool>());
    }
    EXPECT_EQ(cards, (std::set<std::string>{"UAC_ICRO", "UAC_ICRG", "UAC_ICRA", "UAC_ICRPC", "UAC_ICRP"}));
}

}  // namespace
}  // namespace beachtest
