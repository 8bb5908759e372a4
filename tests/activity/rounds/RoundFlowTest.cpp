// The round flow over the test game, played by taps on the scene its builder makes.
#include "activity/rounds/RoundFlow.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityHostBuilder.h"
#include "activity/host/ActivityManager.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"
#include "support/activity/TestGame.h"

namespace vandoria {
namespace {

using namespace engine;
using activitysupport::TestFreeGame;
using activitysupport::TestGame;

// Sets up one child holding 10 coins, an activity host and no network, then plays the test game by
// taps. Load opens the game's scene, Tap answers, and Seconds or UntilNextOption let the clips and
// pauses run out at 64 frames a second.
class RoundFlowTest : public testsupport::EngineTest {
protected:
    RoundFlowTest() {
        Screen::SetResolution(1280, 800);
        dm = coretest::CreateDataStore(*player, LANGUAGE::ES);
        coretest::SetOneCurrentChild(*dm, 12, 10);
        host = ActivityHostBuilder::CreateHost();
        // Empty hooks keep attempts and downloads inside the test; the attempts are read from
        // host->attempts instead.
        ActivityManager::queueAttempt = [](const ZukaConceptAttemptDTO&) {};
        ActivityManager::downloadIntelligencesChild = [] {};
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        Frames(1);
    }
    TestGame* Load(const std::string& intro = activitysupport::TEST_GAME_INTRO,
                   const std::string& question = activitysupport::TEST_GAME_QUESTION) {
        // The scene has to be registered before it can be loaded by name. A clip name that matches
        // no clip makes the game run without that sound.
        activitysupport::RegisterTestGames(activitysupport::TEST_GAME_CLIPS, intro, question);
        SceneManager::LoadScene(activitysupport::TEST_GAME);
        Frames(2);
        return FindObjectOfType<TestGame>();
    }
    void Tap(Button* button) {
        // A failed ASSERT leaves only this helper, so the calling test goes on after the failure
        // is recorded.
        ASSERT_TRUE(button);
        const Rect r = button->GetComponent<RectTransform>()->GetScreenRect();
        InputSimulator::PressFinger(0, r.center());
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    // Adding 0.5 rounds to the nearest whole frame: 0.4 s is 25.6 frames and becomes 26.
    void Seconds(float s) { Frames(static_cast<int>(s * 64 + 0.5f)); }
    // Plays until the next option is on screen (or the activity finished).
    void UntilNextOption(TestGame* game) {
        // The count is taken on entry, so this must be called before the awaited option is built.
        // After 10 s without one it returns quietly, so callers check the result themselves.
        const size_t before = game->built.size();
        for (int i = 0; i < 64 * 10 && game->built.size() == before && !ActivityManager::activityFinished; ++i)
            Frames(1);
    }
    int Balance() const { return dm->zukaUser.parent.children[0].coins; }

    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
};

TEST_F(RoundFlowTest, IntroThenTwoRightAnswersAndTheFinishFromTheNextOptionStep) {
    TestGame* game = Load();
    ASSERT_TRUE(game);
    EXPECT_EQ(host->bar->toWin, 2);
    EXPECT_EQ(ActivityManager::activityToPlay, activitysupport::TEST_GAME);
    EXPECT_FALSE(host->stopTimer);
    ASSERT_TRUE(game->audioSource->clip);
    EXPECT_EQ(game->audioSource->clip->name, activitysupport::TEST_GAME_INTRO);
    EXPECT_TRUE(game->audioSource->isPlaying());
    const float intro = game->audioSource->clip->length;
    // The two waits bracket the end of the intro: nothing is built at 0.4 s past the clip, and the
    // option is there at 0.6 s.
    Seconds(intro + 0.4f);
    EXPECT_TRUE(game->built.empty()) << "the intro lasts its clip's length + 0.5 s";
    Seconds(0.2f);
    ASSERT_EQ(game->built, std::vector<int>{0});
    EXPECT_EQ(game->questionsPlayed, 1);
    EXPECT_EQ(game->audioSource->clip->name, activitysupport::TEST_GAME_QUESTION);

    Tap(game->RightButton());
    ASSERT_EQ(host->attempts.size(), 1u);
    EXPECT_EQ(host->attempts[0].achievementCardSlug, "UAC_UOSPAB");
    EXPECT_EQ(host->attempts[0].conceptSlug, "AB");
    EXPECT_TRUE(host->attempts[0].success);
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_TRUE(game->correctSound->isPlaying()) << "the right sound plays for its length";
    Tap(game->RightButton());
    EXPECT_EQ(host->attempts.size(), 1u) << "the touch receiver is off while a right answer plays out";

    Seconds(0.4f);
    ASSERT_TRUE(host->audioCompanion->clip) << "the congratulation follows the right sound";
    EXPECT_TRUE(host->audioCompanion->isPlaying());
    const float congrat = host->audioCompanion->clip->length;
    // 1.8 s stops just short of the 2 s pause, and UntilNextOption then covers the rest.
    Seconds(congrat + 1.8f);
    EXPECT_EQ(game->built.size(), 1u) << "the next option waits the congratulation + 2 s";
    UntilNextOption(game);
    ASSERT_EQ(game->built, (std::vector<int>{0, 1}));

    Tap(game->RightButton());
    EXPECT_EQ(host->bar->winned, 2);
    EXPECT_TRUE(host->bar->Finish());
    EXPECT_EQ(host->attempts.size(), 2u);
    EXPECT_FALSE(ActivityManager::activityFinished) << "the finish waits for the congratulation and its pause";
    Seconds(0.4f + congrat);
    EXPECT_FALSE(ActivityManager::activityFinished);
    // No further option comes after the second win, so this wait ends through activityFinished.
    UntilNextOption(game);
    EXPECT_TRUE(ActivityManager::activityFinished);
    EXPECT_EQ(game->built.size(), 2u) << "the next-option step only finishes";
    // The child began with 10 coins, so a payment of 6 to 14 leaves 16 to 24.
    const int paid = Balance() - 10;
    EXPECT_GE(paid, 6) << "a game of the skeleton pays the host's random amount";
    EXPECT_LE(paid, 14);
}

TEST_F(RoundFlowTest, EverySecondWrongAnswerReplaysTheQuestionAndTheCountRestartsAtEachOption) {
    TestGame* game = Load();
    ASSERT_TRUE(game && game->audioSource->clip);
    Seconds(game->audioSource->clip->length + 0.7f);  // the intro
    ASSERT_EQ(game->questionsPlayed, 1);
    // The flag is set by hand so that the reset done by a wrong answer can be seen; it is set
    // again after each pass.
    game->handHint->showed = true;
    // The question plays once when the option appears, so the count starts at 1 and rises on the
    // second and fourth wrong answers.
    const int expectedReplays[] = {1, 2, 2, 3};  // questions played after wrong answers 1 to 4
    for (int wrong = 0; wrong < 4; ++wrong) {
        Tap(game->WrongButton());
        EXPECT_FALSE(game->handHint->showed) << "a wrong answer allows the hand again";
        EXPECT_TRUE(game->canvasRaycaster->enabled()) << "the child answers again";
        Seconds(0.5f);  // the wrong sound
        EXPECT_EQ(game->questionsPlayed, expectedReplays[wrong]) << "wrong answer " << wrong + 1;
        game->handHint->showed = true;
    }
    ASSERT_EQ(host->attempts.size(), 4u);
    for (const auto& a : host->attempts) {
        EXPECT_EQ(a.achievementCardSlug, "UAC_UOSPAB");
        EXPECT_FALSE(a.success);
    }
    EXPECT_EQ(host->bar->winned, 0);

    Tap(game->WrongButton());  // one wrong answer before the right one: the count goes with the option
    Seconds(0.5f);
    Tap(game->RightButton());
    UntilNextOption(game);
    ASSERT_EQ(game->built.size(), 2u);
    // Were the count carried over, the odd answer left from the first option would pair with the
    // next one and replay the question.
    EXPECT_EQ(game->wrongCount, 0);
    // Taken after the new option has played its own question, so only a replay could raise it.
    const int questions = game->questionsPlayed;
    Tap(game->WrongButton());
    Seconds(0.5f);
    EXPECT_EQ(game->questionsPlayed, questions) << "one wrong answer at a new option replays nothing";
    EXPECT_EQ(host->attempts.back().achievementCardSlug, "UAC_UOSPE");
}

TEST_F(RoundFlowTest, MissingClipsAreLoggedAndTakenAsSilent) {
    // The capture has to exist before Load, because the missing intro is logged while the game
    // starts.
    Debug::Capture log;
    TestGame* game = Load("no_intro", "no_question");
    // Emptying the list leaves no congratulation to pick, which brings out the third message.
    host->companionCongrats.clear();
    EXPECT_TRUE(log.Contains("NULL Intro"));
    EXPECT_TRUE(log.Contains("<VFS> Error [no_intro] not found at domains 1"));
    Seconds(0.6f);
    ASSERT_EQ(game->built.size(), 1u) << "a missing intro waits only its 0.5 s";
    EXPECT_TRUE(log.Contains("<PK3_LLK_DRP> NULL Question"));
    Tap(game->RightButton());
    Seconds(0.4f);
    EXPECT_TRUE(log.Contains("<PK3_LLK_DRP> NULL Congrat"));
    Seconds(2.0f);
    EXPECT_EQ(game->built.size(), 2u) << "a missing congratulation waits only the 2 s after it";
}

TEST_F(RoundFlowTest, AFreeGamePaysExactlyTheScoreItWrote) {
    activitysupport::RegisterTestGames();
    SceneManager::LoadScene(activitysupport::TEST_FREE_GAME);
    Frames(2);
    auto* game = FindObjectOfType<TestFreeGame>();
    ASSERT_TRUE(game);
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_TRUE(ActivityManager::addCoinsDirectly);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MAT");
    EXPECT_EQ(ActivityManager::activityToPlay, activitysupport::TEST_FREE_GAME);
    EXPECT_FALSE(host->stopTimer);
    EXPECT_EQ(host->canvasGroupButtonExit->alpha, 1.0f) << "the exit button shows first";

    Tap(game->scoreButton.get());
    EXPECT_EQ(host->coins->coinsWonByPlay, 4);
    // The tap has already used a frame after the release; 186 frames more stay below the 192 of 3
    // s, and the 13 of the next wait go past it.
    Seconds(2.9f);
    EXPECT_FALSE(ActivityManager::activityFinished) << "the finish view comes 3 s after the score";
    Seconds(0.2f);
    EXPECT_TRUE(ActivityManager::activityFinished);
    // 10 coins at the start plus the 4 scored; nothing random is added.
    EXPECT_EQ(Balance(), 14);
}

}  // namespace
}  // namespace vandoria
