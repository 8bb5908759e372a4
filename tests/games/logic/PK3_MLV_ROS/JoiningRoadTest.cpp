// The joining game from its portal to the finish screen, by lines drawn with a finger.
#include <nlohmann/json.hpp>

#include "games/logic/PK3_MLV_ROS/JoiningFixture.h"
#include "support/LoopbackServer.h"

namespace joiningtest {
namespace {

TEST_F(JoiningTest, EighteenJoinsFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    EXPECT_EQ(host->bar->toWin, 18);
    UntilRows(0);
    // The models came from the bundles, one beside every point.
    for (int k = 0; k < 2; ++k) {
        auto [a, b] = Pair(k);
        EXPECT_TRUE(a->model && b->model) << "pair " << k << " shows no model";
    }
    // A line let go on empty space is wrong, and so is one on another model.
    Line(ScreenOf(Pair(0).first), Vector2(640, 400));
    Line(ScreenOf(Pair(0).first), ScreenOf(Pair(1).second));
    EXPECT_EQ(Attempts(false), 2);
    EXPECT_EQ(host->bar->winned, 0);

    int joins = 0;
    const int pairs[] = {2, 2, 3, 3, 4, 4};
    for (int lv = 0; lv < 6; ++lv) {
        UntilRows(lv);
        for (int k = 0; k < pairs[lv]; ++k) {
            Join(k);
            ++joins;
            EXPECT_EQ(host->bar->winned, joins) << "the bar grows at every join";
        }
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 20)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_MLV_ROS");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 20u);
    int literal = 0, abstract = 0;
    for (const auto& a : attempts) {
        const std::string card = a["achievementCardSlug"];
        if (card == "UAC_EESL") {
            EXPECT_EQ(a["conceptSlug"], "BY_LITERALITY");
            ++literal;
        } else {
            EXPECT_EQ(card, "UAC_EESA");
            EXPECT_EQ(a["conceptSlug"], "BY_ABSTRACTION");
            ++abstract;
        }
    }
    // Two wrong lines and ten joins in levels 1 to 4; eight joins in the last two.
    EXPECT_EQ(literal, 12);
    EXPECT_EQ(abstract, 8);
}

}  // namespace
}  // namespace joiningtest
