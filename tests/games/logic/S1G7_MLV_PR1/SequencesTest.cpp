// The sequence puzzles on their real scene, played with the finger: blocks dragged along
// the board's path, the play button, falls. The host records what the levels teach.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

#include "games/logic/S1G7_MLV_PR1/S1G7_MLV_PR1.h"
#include "games/logic/S1G7_MLV_PR3/S1G7_MLV_PR3.h"
#include "support/activity/ActivityRoadFixture.h"

namespace sequencestest {
namespace {

using namespace engine;
using namespace vandoria;

// Spelled as CodingActionName gives them, because Palette and Fall compare against its result.
const std::string R = "MOVE_RIGHT", L = "MOVE_LEFT", U = "MOVE_UP", D = "MOVE_DOWN";

class SequencesTest : public activitysupport::ActivityRoadTest {
protected:
    SequencesTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(S1G7_MLV_PR1::CODE, S1G7_MLV_PR1::Build);
        SceneRegistry::Register(S1G7_MLV_PR3::CODE, S1G7_MLV_PR3::Build);
        // A fixed seed makes whatever draws from Random repeat from run to run.
        Random::InitState(3);
    }
    // G has to derive from S1G7_MLV_PR, as the game is kept under that base and cast back. The
    // search runs two frames after the load call; if it finds nothing, the result is null and the
    // caller's ASSERT_TRUE stops the test.
    template <class G>
    G* Load(const char* code) {
        SceneManager::LoadScene(code);
        Frames(2);
        game = FindObjectOfType<G>();
        return static_cast<G*>(game.get());
    }
    CodingWorldCreator* World() const { return game->manager->worldCreator.get(); }
    CodingSequenceControl* Editor() const { return game->manager->sequenceControl.get(); }
    // Waits until the level's character stands on its start tile and the editor takes touches.
    void UntilReady() {
        // A fatal assertion in a void helper returns from that helper only; the calling test
        // carries on, so a level that is not ready can show up as several failures in a row.
        ASSERT_TRUE(StepUntil(
            [&] {
                // The instance can be null while a level is being set up, so it is tested before
                // its position is read. The height limit of 0.05 keeps a character that is still
                // dropping in or falling from counting as ready.
                auto p = World()->playerInstance;
                return p && !World()->transportingPlayer && std::abs(p->transform()->position().y) < 0.05f &&
                       Editor()->canvasGroup->blocksRaycasts && Editor()->Program().empty() == programEmpty;
            },
            64 * 20))
            << "the level never got ready";
        Seconds(0.25f);
    }
    // Turns the tile path into moves, one for each pair of neighbours: tiles (0,0), (1,0), (1,1)
    // give MOVE_RIGHT, MOVE_UP. Writing the bound as i + 1 < size keeps an empty path from
    // wrapping the unsigned size.
    std::vector<std::string> PathProgram() const {
        std::vector<std::string> out;
        const auto& seq = World()->tilesInstanceSequence;
        for (size_t i = 0; i + 1 < seq.size(); ++i) {
            const Vector2 d = seq[i + 1] - seq[i];
            out.push_back(d.x > 0 ? R : d.x < 0 ? L : d.y > 0 ? U : D);
        }
        return out;
    }
    Vector2 Palette(const std::string& id) const {
        for (auto& e : Editor()->actionsSetup)
            if (CodingActionName(e.action) == id)
                if (auto* b = e.option->GetComponentInChildren<CodingActionOption>())
                    return b->GetComponent<RectTransform>()->GetScreenRect().center();
        // This failure is not fatal, so the caller still gets a point, one outside the screen.
        ADD_FAILURE() << id << " is not offered";
        return Vector2(-1, -1);
    }
    // The index is not checked; it must be below the number of slots the editor has.
    Vector2 Slot(int i) const { return Editor()->allActionsSlots[static_cast<size_t>(i)]->GetScreenRect().center(); }
    // Expects an empty bar: block i is dropped on slot i, and the closing check compares the whole
    // program with ids, so a block left over from before would fail it.
    void Program(const std::vector<std::string>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) Drag(Palette(ids[i]), Slot(static_cast<int>(i)), 6);
        ASSERT_EQ(Editor()->Program(), ids);
    }
    void PressPlay() { Tap(Editor()->playButton.get()); }
    // Plays the level on screen right and waits for the next one (or the end).
    void Win() {
        // Set here whatever the test did before, so after a fall the wrong block must be removed
        // by hand before calling this.
        programEmpty = true;
        UntilReady();
        // Read before play is pressed, so the wait sees this level's win and not an earlier one.
        const int level = game->manager->currentLevel, won = host->bar->winned;
        // The path is read only after UntilReady, when the tiles are those of the level now on
        // screen.
        Program(PathProgram());
        PressPlay();
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64 * 30)) << "level " << level << " was not won";
    }
    // A first block off the path, then play.
    std::string Fall() {
        // Only puts the block in the bar and returns its name; the caller presses play. The path
        // needs at least one move, as path[0] is read.
        const std::vector<std::string> path = PathProgram();
        std::string wrong;
        // The loop does not stop at a match, so the last enabled action that differs from the
        // first move is taken. With none, wrong stays empty and Palette reports the failure.
        for (auto& e : Editor()->actionsSetup)
            if (e.enabled && CodingActionName(e.action) != path[0]) wrong = CodingActionName(e.action);
        Program({wrong});
        return wrong;
    }
    // What UntilReady expects of the bar: true for a fresh level, false after a fall that leaves
    // blocks in it.
    bool programEmpty = true;
    // Filled by Load; World, Editor and the helpers built on them need it to be set first.
    Ref<S1G7_MLV_PR> game;
};

std::vector<std::string> Attempts(const ActivityManager* host) {
    std::vector<std::string> out;
    // A won first run of level 1 reads "UAC_RPSBPI L1_SEQ_COMPLETED right".
    for (const auto& a : host->attempts)
        out.push_back(a.achievementCardSlug + " " + a.conceptSlug + (a.success ? " right" : " wrong"));
    return out;
}

TEST_F(SequencesTest, TheFirstSetRecordsFirstRunsAndCorrectionsAfterFalls) {
    auto* pr1 = Load<S1G7_MLV_PR1>(S1G7_MLV_PR1::CODE);
    ASSERT_TRUE(pr1);
    EXPECT_EQ(host->bar->toWin, 5);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    Win();
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_EQ(Attempts(host), (std::vector<std::string>{"UAC_RPSBPI L1_SEQ_COMPLETED right"}));
    Win();
    // Level 3: two falls, then the right program.
    UntilReady();
    ASSERT_EQ(game->manager->currentLevel, 2);
    Fall();
    PressPlay();
    ASSERT_TRUE(StepUntil([&] { return host->attempts.size() == 3; }, 64 * 15)) << "the first fall was not recorded";
    programEmpty = false;
    UntilReady();
    PressPlay();  // the bar keeps the wrong block
    ASSERT_TRUE(StepUntil([&] { return host->attempts.size() == 4; }, 64 * 15)) << "the second fall was not recorded";
    UntilReady();
    Tap(Slot(0));
    ASSERT_TRUE(Editor()->BlocksOf(0)[0]->removeShown());
    Tap(Editor()->BlocksOf(0)[0]->removeBtn->GetComponent<RectTransform>()->GetScreenRect().center());
    ASSERT_TRUE(Editor()->Program().empty());
    Win();
    // A level's first run is recorded as COMPLETED even when it falls; the runs after that fall go
    // under CORRECTED with another card, wrong or right.
    EXPECT_EQ(Attempts(host), (std::vector<std::string>{
                                  "UAC_RPSBPI L1_SEQ_COMPLETED right",
                                  "UAC_RPSBPI L2_SEQ_COMPLETED right",
                                  "UAC_RPSBPI L3_SEQ_COMPLETED wrong",
                                  "UAC_CRPSB L3_SEQ_CORRECTED wrong",
                                  "UAC_CRPSB L3_SEQ_CORRECTED right",
                              }));
    EXPECT_EQ(host->bar->winned, 3);
    EXPECT_TRUE(pr1->playHintShown);
}

// One level, no activity information: nothing recorded, and no finish view to save the
// host's leftovers.
TEST_F(SequencesTest, TheOneLevelSetRecordsAndSavesNothing) {
    host->attempts.push_back({"UAC_LEFTOVER", "1", true});  // what an earlier activity left
    // Capturing starts before the load so that messages logged while the scene opens are caught
    // too.
    Debug::Capture log;
    ASSERT_TRUE(Load<S1G7_MLV_PR3>(S1G7_MLV_PR3::CODE));
    EXPECT_EQ(host->bar->toWin, 1);
    Win();
    // Gives a finish view time to turn up; checked straight after the win, its absence would prove
    // little.
    Seconds(6.0f);
    EXPECT_EQ(host->bar->winned, 1);
    // The one entry is the leftover pushed at the start.
    EXPECT_EQ(host->attempts.size(), 1u) << "a run was recorded";
    EXPECT_FALSE(ActivityManager::activityFinished) << "the finish view would save the leftovers";
    EXPECT_TRUE(log.Contains("loaded no activity"));
}

}  // namespace
}  // namespace sequencestest
