// The counting grid from its portal to the finish screen, by touches on the cards.
#include <set>

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/logic/PK3_MLN_SN10/GridFixture.h"
#include "support/LoopbackServer.h"

namespace gridtest {
namespace {

// One deliberate miss followed by eight right answers gives nine concept attempts in a single
// request, so attempt 0 is the miss and attempt i matches the i-th right answer.
TEST_F(GridTest, EightRightCardsFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    EXPECT_EQ(host->bar->toWin, 8);
    // One wrong card first: recorded against the option's number.
    UntilOption();
    // Kept before the tap because the attempt must carry the number asked for, while the touched
    // card shows another one.
    const int first = game->currentOption;
    TapCard(WrongCard());
    std::vector<int> played;
    for (int i = 0; i < 8; ++i) {
        UntilOption();
        // Read before AnswerRight, which returns only once the game has moved on and currentOption
        // may hold the next number. The miss did not move the game on, so the first entry equals
        // the number in first.
        played.push_back(game->currentOption);
        AnswerRight();
        EXPECT_EQ(host->bar->winned, i + 1);
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    // Leaves time for a second send to arrive, so that the count of one below means something.
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_MLN_SN10");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 9u);
    EXPECT_EQ(attempts[0]["achievementCardSlug"], "UAC_RNC" + std::to_string(first));
    EXPECT_EQ(attempts[0]["conceptSlug"], std::to_string(first));
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    for (size_t i = 1; i < attempts.size(); ++i) {
        const std::string n = std::to_string(played[i - 1]);
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_RNC" + n);
        EXPECT_EQ(attempts[i]["conceptSlug"], n);
        EXPECT_TRUE(attempts[i]["success"].get<bool>());
    }
}

}  // namespace
}  // namespace gridtest
