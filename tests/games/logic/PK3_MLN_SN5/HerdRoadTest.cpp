// The animals game from its portal to the finish screen, by touches on the number buttons.
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/logic/PK3_MLN_SN5/HerdFixture.h"
#include "support/LoopbackServer.h"

namespace herdtest {
namespace {

TEST_F(HerdTest, SixRightCountsFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    EXPECT_EQ(host->bar->toWin, 6);
    // A wrong number first: recorded with the count asked for, not the number touched.
    UntilButtons();
    const int firstAsked = PK3_MLN_SN5::nchoosed;
    Tap(WrongButton());
    std::vector<int> asked;
    for (int i = 0; i < 5; ++i) {
        UntilButtons();
        asked.push_back(PK3_MLN_SN5::nchoosed);
        EXPECT_EQ(game->levelid, i < 3 ? 0 : 1);
        AnswerRight();
    }
    // The sixth: the bar fills, the finish view comes 0.7 s + 1.7 s later from the level count.
    UntilButtons();
    asked.push_back(PK3_MLN_SN5::nchoosed);
    Tap(RightButton());
    EXPECT_TRUE(host->bar->Finish());
    Seconds(2.3f);
    EXPECT_FALSE(ActivityManager::activityFinished) << "finished before the congratulation's pause";
    Seconds(0.2f);
    EXPECT_TRUE(ActivityManager::activityFinished);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_MLN_SN5");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 7u);
    EXPECT_EQ(attempts[0]["conceptSlug"], std::to_string(firstAsked));
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_RCN");
        if (i > 0) {
            EXPECT_EQ(attempts[i]["conceptSlug"], std::to_string(asked[i - 1]));
            EXPECT_TRUE(attempts[i]["success"].get<bool>());
        }
    }
}

}  // namespace
}  // namespace herdtest
