// S1G7_MLV_PR1 played as a child does.
#include "engine/core/Ascii.h"

#include "games/logic/S1G7_MLV_PR1/S1G7_MLV_PR1.h"
#include "games/logic/common/sequences/SequencesFixture.h"

namespace sequencestest {
namespace {

class PR1Test : public SequencesTest {
protected:
    PR1Test() { SceneRegistry::Register(S1G7_MLV_PR1::CODE, S1G7_MLV_PR1::Build); }
};

TEST_F(PR1Test, TheFirstSetFromItsPortalToTheFinishWithTwoFallsInLevelThree) {
    SendAttemptsToServer();
    auto* pr1 = Open<S1G7_MLV_PR1>(S1G7_MLV_PR1::CODE);
    ASSERT_TRUE(pr1);
    ASSERT_TRUE(game->Instruction(0)) << "the instructions did not come from the bundle";
    EXPECT_EQ(host->bar->toWin, 5);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    // Both hints are watched before the first move, so that the counts checked after level 3 cover
    // the whole run.
    HintShows* dragHint = Watch(game->handHint.get());
    HintShows* playHint = Watch(game->playButtonIntructions.get());
    // The board's background loop plays under the game.
    auto* loop = Camera::main()->GetComponent<AudioSource>();
    // Fatal, since the clip's name is read next.
    ASSERT_TRUE(loop && loop->clip);
    EXPECT_EQ(engine::Ascii::ToLower(loop->clip->name), "underground_stream_looping");
    EXPECT_TRUE(loop->isPlaying() && loop->loop);
    Win();
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_EQ(Attempts(host), (std::vector<std::string>{"UAC_RPSBPI L1_SEQ_COMPLETED right"}));
    Win();
    // Level 3: two falls, then the right program.
    UntilReady();
    // currentLevel counts from zero, so after two wins it is 2 on level 3.
    ASSERT_EQ(game->manager->currentLevel, 2);
    Fall();
    PressPlay();
    ASSERT_TRUE(StepUntil([&] { return host->attempts.size() == 3; }, 64 * 15)) << "the first fall was not recorded";
    // The wrong block stays in the bar after a fall, so UntilReady must now wait for a program
    // that is not empty; left at true, it would run into its step limit.
    programEmpty = false;
    UntilReady();
    PressPlay();  // the bar keeps the wrong block
    ASSERT_TRUE(StepUntil([&] { return host->attempts.size() == 4; }, 64 * 15)) << "the second fall was not recorded";
    UntilReady();
    // The first tap on the block brings up its remove button, which has to be showing before the
    // second tap can hit it.
    Tap(Slot(0));
    ASSERT_TRUE(Editor()->BlocksOf(0)[0]->removeShown());
    Tap(Editor()->BlocksOf(0)[0]->removeBtn->GetComponent<RectTransform>()->GetScreenRect().center());
    // Win waits for an empty bar and then fills it from slot 0, so the wrong block has to be gone
    // by here.
    ASSERT_TRUE(Editor()->Program().empty());
    Win();
    EXPECT_EQ(Attempts(host), (std::vector<std::string>{
                                  "UAC_RPSBPI L1_SEQ_COMPLETED right",
                                  "UAC_RPSBPI L2_SEQ_COMPLETED right",
                                  "UAC_RPSBPI L3_SEQ_COMPLETED wrong",
                                  "UAC_CRPSB L3_SEQ_CORRECTED wrong",
                                  "UAC_CRPSB L3_SEQ_CORRECTED right",
                              }));
    // Falls add attempts but no wins: five attempts stand against three won levels.
    EXPECT_EQ(host->bar->winned, 3);
    EXPECT_TRUE(pr1->playHintShown);
    // Each hint came once: the drag at the intro, the play button after the first block.
    EXPECT_EQ(dragHint->shows, 1);
    EXPECT_EQ(playHint->shows, 1);
    // Levels 4 and 5 bring the bar to its toWin of 5, after which the finish screen is awaited.
    Win();
    Win();
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    const nlohmann::json sent = SentAttempt();
    ASSERT_FALSE(sent.is_null()) << "no attempt sent";
    EXPECT_EQ(sent["learningActivitySlug"], "S1G7_MLV_PR1");
    // The five attempts listed above plus one for each of the last two levels, both won on their
    // first run.
    EXPECT_EQ(sent["conceptAttempts"].size(), 7u);
}

}  // namespace
}  // namespace sequencestest
