// The upper-case letter-filling game from its portal to the finish screen, every letter filled
// by finger drags, its attempts sent to the back end over loopback.
#include "activity/bar/ActivityBar.h"
#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLU.h"
#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLUScene.h"
#include "games/letters/common/FillingFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

// Plays the whole game through its real input and network road: one wrong drop, then six letters
// filled in turn, with the bar checked after each one. Each letter's slug is noted before its
// round is won, because tapping Next moves the game on. Those slugs are then matched against the
// body of the single PUT found among the requests the loopback server recorded.
TEST_F(FillingTest, SixFilledLettersFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    auto* g = Open<PK4_LLK_DFLU, PK4_LLK_DFLUScene>(PK4_LLK_DFLU::CODE);
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->vfs.useAB) << "the content comes from the activity's bundles";
    EXPECT_EQ(host->bar->toWin, 6);
    UntilLetter();
    DropWrong();
    std::vector<std::string> played;
    for (int i = 0; i < 6; ++i) {
        played.push_back(g->OptionSlug());
        WinRound();
        EXPECT_EQ(host->bar->winned, i + 1);
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK4_LLK_DFLU");
    const auto& attempts = body["conceptAttempts"];
    // One wrong drop and six filled letters make seven. The failure and the first success both
    // belong to played[0], so from index 1 on attempt i pairs with played[i - 1]: attempt 6 with
    // played[5].
    ASSERT_EQ(attempts.size(), 7u);
    EXPECT_EQ(attempts[0]["achievementCardSlug"], "UAC_RLU" + played[0]);
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    for (size_t i = 1; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_RLU" + played[i - 1]);
        EXPECT_EQ(attempts[i]["conceptSlug"], played[i - 1]);
        EXPECT_TRUE(attempts[i]["success"].get<bool>());
    }
}

}  // namespace
}  // namespace letterstest
