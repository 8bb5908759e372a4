// The shape game from its portal to the finish screen, every shape traced by a finger.
#include "activity/bar/ActivityBar.h"
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGF.h"
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGFScene.h"
#include "games/letters/common/TracingFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

// One wrong stroke comes before the eight rounds, so the single request must carry nine concept
// attempts: the failure first, then a success per shape in the order played.
TEST_F(TracingTest, EightTracedShapesFinishTheGameAndSendOneAttempt) {
    SceneRegistry::Register(PK3_LKV_TGF::CODE, PK3_LKV_TGFScene::Build);
    SendAttemptsToServer();
    auto* game = Open<PK3_LKV_TGF>(PK3_LKV_TGF::CODE);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->vfs.useAB) << "the content comes from the activity's bundles";
    EXPECT_EQ(host->bar->toWin, 8);
    // The failed stroke is reported under the shape shown now, so its code is kept for the check
    // of attempt 0.
    const std::string first = *PK3_LKV_TGF::GetCodeOption(game->currentOption);
    TraceWrong();
    std::vector<std::string> played;
    for (int i = 0; i < 8; ++i) {
        // The code is read before the round is won, because winning moves currentOption on to the
        // next shape.
        played.push_back(*PK3_LKV_TGF::GetCodeOption(game->currentOption));
        WinRound();
        EXPECT_EQ(host->bar->winned, i + 1);
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // The count must stop the test when it is wrong, as the body is parsed from puts[0].
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_LKV_TGF");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 9u);
    EXPECT_EQ(attempts[0]["achievementCardSlug"], "UAC_HTF" + first);
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    // Attempt 0 is the failure, so attempt i belongs to played[i - 1]: attempt 1 to the first
    // shape won, attempt 8 to the last.
    for (size_t i = 1; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_HTF" + played[i - 1]);
        EXPECT_EQ(attempts[i]["conceptSlug"], played[i - 1]);
        EXPECT_TRUE(attempts[i]["success"].get<bool>());
    }
}

}  // namespace
}  // namespace letterstest
