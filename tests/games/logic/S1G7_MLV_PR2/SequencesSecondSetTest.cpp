// S1G7_MLV_PR2 played as a child does.
#include "games/logic/S1G7_MLV_PR2/S1G7_MLV_PR2.h"
#include "games/logic/common/sequences/SequencesFixture.h"

namespace sequencestest {
namespace {

class PR2Test : public SequencesTest {
protected:
    PR2Test() { SceneRegistry::Register(S1G7_MLV_PR2::CODE, S1G7_MLV_PR2::Build); }
};

// The second set through the Loader: its longer levels built with stacks, to the finish.
TEST_F(PR2Test, TheSecondSetBuildsStacksToTheFinish) {
    SendAttemptsToServer();
    ASSERT_TRUE(Open<S1G7_MLV_PR2>(S1G7_MLV_PR2::CODE));
    EXPECT_EQ(host->bar->toWin, 4);
    auto* pr2 = static_cast<S1G7_MLV_PR2*>(game.get());
    HintShows* stackHint = Watch(pr2->stackQuantityInstruction.get());
    HintShows* playHint = Watch(game->playButtonIntructions.get());
    int stacks = 0;
    for (int level = 0; level < 4; ++level) {
        programEmpty = true;
        UntilReady();
        const std::vector<std::string> path = PathProgram();
        Program(path);
        for (int s = 0; s < static_cast<int>(Editor()->slots.size()); ++s) stacks += Editor()->bar.ShownCount(s) > 0;
        EXPECT_EQ(Editor()->twoLines, path.size() > 5) << level;
        // After the second block the hand points at the stack's count.
        if (level == 0) EXPECT_TRUE(StepUntil([&] { return stackHint->shows > 0; }, 64 * 10)) << "no stack hint";
        const int won = host->bar->winned;
        PressPlay();
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64 * 40)) << "level " << level << " not won";
    }
    EXPECT_GT(stacks, 0) << "no level made a stack";
    // The stack-count hint came once, after the second block; this set has no play hint.
    EXPECT_EQ(stackHint->shows, 1);
    EXPECT_EQ(playHint->shows, 0);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    const nlohmann::json sent = SentAttempt();
    ASSERT_FALSE(sent.is_null()) << "no attempt sent";
    EXPECT_EQ(sent["learningActivitySlug"], "S1G7_MLV_PR2");
    ASSERT_EQ(sent["conceptAttempts"].size(), 4u);
    EXPECT_EQ(sent["conceptAttempts"][3]["conceptSlug"], "L4_SEQ_COMPLETED");
    EXPECT_EQ(sent["conceptAttempts"][3]["achievementCardSlug"], "UAC_RPSCPI");
}

}  // namespace
}  // namespace sequencestest
