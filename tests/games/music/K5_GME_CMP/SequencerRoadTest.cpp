// The step sequencer from its portal: the instructions, icons placed by drags, the first
// placement recorded once in a run, and the exit button sending the attempt.
#include "engine/ui/Button.h"

#include "games/music/K5_GME_CMP/SequencerFixture.h"
#include "support/LoopbackServer.h"

namespace sequencertest {
namespace {

TEST_F(SequencerTest, IconsPlacedFromThePanelThenTheExitButtonSendsTheOneRecord) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "MUS");
    EXPECT_TRUE(ActivityManager::isGame);
    ASSERT_EQ(game->containerInstruments->childCount(), 14);
    EXPECT_FLOAT_EQ(game->containerInstruments->sizeDelta().y, 1127.0f);
    ASSERT_EQ(game->containerNotes->childCount(), 64);
    // Places are ordered step by step with four rows each, so step 3, row 2 is child 4 * 3 + 2 =
    // 14 of the 64.
    EXPECT_EQ(game->containerNotes->GetChild(4 * 3 + 2)->gameObject()->name, "3:2");
    EXPECT_EQ(game->soundsInstruments.size(), 14u);
    EXPECT_EQ(game->companion->instructionsCompanion.size(), 4u);

    // During the instructions a drag places nothing.
    Seconds(1.0f);
    // Guards the drag below: had the instructions already ended, it would place an icon and the
    // empty cell would prove nothing.
    ASSERT_TRUE(game->instructionsMode);
    DragInstrumentTo("violin", 0, 0);
    EXPECT_EQ(game->musicPatternBoard[0][0], "");
    EXPECT_EQ(host->attempts.size(), 0u);
    UntilComposing();
    EXPECT_GE(Time::time(), 10.5f);

    DragInstrumentTo("violin", 0, 0);
    EXPECT_EQ(game->musicPatternBoard[0][0], "icons_compositor_atlas_violin");
    // An occupied place turns its circle white; a freed one goes back to the initial colour.
    EXPECT_EQ(game->circles[0][0]->color, Color(1, 1, 1, 1));
    ASSERT_TRUE(Icon(0, 0));
    EXPECT_EQ(Icon(0, 0)->gameObject()->name, "icons_compositor_atlas_violin");
    // The icon on the board is an object of its own, so the panel keeps its button and the same
    // instrument can be dragged again.
    EXPECT_EQ(PanelButton("violin")->transform()->parent(), game->containerInstruments.get()) << "back in the panel";
    // This flag is static, so it outlives the scene and is still set when the game is opened a
    // second time below.
    EXPECT_TRUE(K5_GME_CMP::played);
    EXPECT_EQ(host->coins->coinsTotalWon, 5);
    DragInstrumentTo("trumpet", 3, 2);
    EXPECT_EQ(game->musicPatternBoard[3][2], "icons_compositor_atlas_trumpet");
    EXPECT_EQ(PlacedIcons(), 2u);
    ASSERT_EQ(host->attempts.size(), 1u) << "only the first placement records";

    Tap(host->canvasGroupButtonExit->GetComponent<Button>());
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; })) << "not back in the world; " << Active();
    // Leaves time for the attempt to reach the loopback server after the scene has changed.
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    // The server may hold other requests too, so only the attempt uploads are counted.
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_GME_CMP");
    // Still the five coins of the first placement: the trumpet added none.
    EXPECT_EQ(body["coins"], 5);
    EXPECT_TRUE(body["completed"].get<bool>());
    ASSERT_EQ(body["conceptAttempts"].size(), 1u);
    EXPECT_EQ(body["conceptAttempts"][0]["achievementCardSlug"], "UAC_CCMP");
    // The concept is the bare instrument name, without the atlas prefix that the board cells
    // carry.
    EXPECT_EQ(body["conceptAttempts"][0]["conceptSlug"], "violin");
    EXPECT_TRUE(body["conceptAttempts"][0]["success"].get<bool>());

    // Back again in the same run: the board starts empty and placing records nothing.
    Open();
    UntilComposing();
    EXPECT_EQ(game->musicPatternBoard[0][0], "");
    DragInstrumentTo("rock", 1, 1);
    EXPECT_EQ(game->musicPatternBoard[1][1], "icons_compositor_atlas_rock");
    // The board was emptied by the reopening but the played flag was not, so the first placement
    // of this second visit leaves the host's list empty.
    EXPECT_EQ(host->attempts.size(), 0u);
}

}  // namespace
}  // namespace sequencertest
