// K6_MLV_CNB from its portal through the Loader's bundle road to the finish, played as a
// child does: eight targets made by dragging cells together, one merge past a target.
#include "games/logic/K6_MLV_CNB/CellsFixture.h"

namespace cellstest {
namespace {

// Plays one whole activity while noting each target it meets, then compares that record with the
// attempts found in the request the test server received. UntilRound has to come before the target
// is read, and MakeTarget waits for the bar to count the win, so one round is settled before the
// next begins.
class CellsRoadTest : public CellsTest {};

TEST_F(CellsRoadTest, EightTargetsFromThePortalToTheFinishWithOneOvershoot) {
    SendAttemptsToServer();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(game->introClip) << "the intro did not come from the bundle";
    EXPECT_TRUE(game->numberClips[6]) << "no number clips";
    EXPECT_TRUE(game->MetaBallPrefab);
    EXPECT_EQ(host->bar->toWin, 8);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    std::vector<int> targets;
    for (int round = 0; round < 8; ++round) {
        UntilRound();
        targets.push_back(game->targetValue);
        EXPECT_EQ(Sum(Numbers()), game->targetValue + game->levelId) << "round " << round;
        // The overshoot comes after the sum check, because its merges change the cells. It adds a
        // wrong attempt but no win, so the bar still reads 3 after this round.
        if (round == 2) Overshoot();
        MakeTarget();
        EXPECT_EQ(host->bar->winned, round + 1);
    }
    EXPECT_EQ(targets[0], 2);
    EXPECT_EQ(targets[1], 3);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    // Built from the targets seen, as only the first two are fixed: eight right entries plus the
    // wrong one, which precedes the right one of the third target.
    std::vector<std::string> expected;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::string t = std::to_string(targets[i]);
        if (i == 2) expected.push_back("UAC_CNPS" + t + " " + t + " wrong");
        expected.push_back("UAC_CNPS" + t + " " + t + " right");
    }
    Seconds(1.0f);
    // SentAttempt looks once and does not wait, hence the second of frames before it.
    const nlohmann::json sent = SentAttempt();
    ASSERT_FALSE(sent.is_null()) << "no attempt sent";
    EXPECT_EQ(sent["learningActivitySlug"], "K6_MLV_CNB");
    ASSERT_EQ(sent["conceptAttempts"].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& a = sent["conceptAttempts"][i];
        EXPECT_EQ(a["achievementCardSlug"].get<std::string>() + " " + a["conceptSlug"].get<std::string>() +
                      (a["success"].get<bool>() ? " right" : " wrong"),
                  expected[i]);
    }
}

}  // namespace
}  // namespace cellstest
