// The ring toss's rules, played by taps on the real scene: the towers a round draws, a full
// tower no longer aimed at, three misses in a row, and taps that throw nothing.
#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/EventSystem.h"

#include "games/logic/PK3_GME_RIN/RingTossFixture.h"

namespace ringtosstest {
namespace {

TEST_F(RingTossTest, DrawnTowersAreDistinctInDrawingOrderAndAddUpToAtMostTen) {
    Open();
    struct Case {
        std::vector<int> picks;
        std::vector<int> lowered;
    };
    // Each pass lowers, smallest first, the picks whose value below is free.
    const Case cases[] = {
        {{0, 1, 7}, {0, 1, 6}},  // two equal towers would ask for a ring too many
        {{6, 7, 8}, {1, 2, 3}},  // five passes: towers 2, 3, 4
        {{8, 2, 0}, {6, 1, 0}},  // order of drawing kept
        {{4, 3}, {4, 3}},        // level 2: at most 9, left alone
        {{0, 1, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<int> picks = c.picks;
        PK3_GME_RIN::LowerPicks(picks, 10, 0);
        EXPECT_EQ(picks, c.lowered);
    }
    // Drawn: distinct, in range, at most 10 in towers' numbers, whatever the draw.
    for (int seed = 0; seed < 300; ++seed) {
        Random::InitState(seed);
        for (auto [to, quantity] : {std::pair{5, 2}, std::pair{9, 3}}) {
            const std::vector<int> picks = game->GetRandomNumbers(0, to, quantity);
            ASSERT_EQ(static_cast<int>(picks.size()), quantity);
            EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), picks.size()) << "seed " << seed;
            int sum = 0;
            for (int p : picks) {
                EXPECT_GE(p, 0);
                EXPECT_LT(p, to);
                sum += p + 1;
            }
            EXPECT_LE(sum, 10) << "seed " << seed;
        }
    }
}

TEST_F(RingTossTest, AFullTowerIsNotAimedAtAndATapDuringTheResetIsAMiss) {
    Open();
    Play();
    RIN_Tower* one = game->ringTowersList[0].get();
    ASSERT_TRUE(one->gameObject()->activeSelf());
    GoodThrow();
    EXPECT_TRUE(one->full()) << "tower 1 takes one ring";
    EXPECT_EQ(Vector3(one->numberTransform->localScale).x, 1.5f);
    EXPECT_EQ(game->phase, 2);
    EXPECT_EQ(game->ringsObtain, 1);
    // The towers leave and the next one comes: meanwhile nothing is aimed at, and a tap is
    // a miss.
    ASSERT_TRUE(game->resetRunning());
    bool aimed = false;
    for (int i = 0; i < 32; ++i) {
        Step();
        aimed = aimed || Ring()->niceTrow;
    }
    EXPECT_FALSE(aimed) << "the full tower was aimed at";
    ThrowAndLand();
    EXPECT_EQ(Attempts(false), 1u);
    EXPECT_EQ(game->ringsObtain, 1);
    ASSERT_TRUE(StepUntil([&] { return !game->resetRunning(); }, 64 * 4));
    RIN_Tower* two = game->ringTowersList[1].get();
    EXPECT_TRUE(two->gameObject()->activeSelf());
    EXPECT_FALSE(one->gameObject()->activeSelf());
    EXPECT_EQ(game->ringGoal, 2);
    GoodThrow();
    EXPECT_FALSE(two->full());
    EXPECT_EQ(two->currentSegment, 1);
    GoodThrow();
    EXPECT_TRUE(two->full());
    EXPECT_EQ(game->ringsObtain, 3);
}

TEST_F(RingTossTest, ThreeMissesInARowReplayTheIntroAndARingCountedStartsTheCountAgain) {
    Open();
    Play();
    Miss();
    Miss();
    EXPECT_EQ(game->timesIncorrect, 2);
    GoodThrow();
    EXPECT_EQ(game->timesIncorrect, 0) << "a ring counted resets the misses";
    game->audioSource->Stop();
    Miss();
    Miss();
    EXPECT_FALSE(game->audioSource->isPlaying());
    Debug::Capture log;
    Miss();
    EXPECT_TRUE(log.Contains("Incorrect"));
    EXPECT_EQ(game->timesIncorrect, 0);
    EXPECT_EQ(game->audioSource->clip, game->instructionsCompanion[0]);
    EXPECT_TRUE(game->audioSource->isPlaying()) << "the intro plays again";
    EXPECT_EQ(Attempts(false), 5u);
    EXPECT_EQ(Attempts(true), 1u);
    EXPECT_EQ(game->ringsObtain, 1);
}

TEST_F(RingTossTest, TapsWhileTheRingFliesOrOnTheInterfaceThrowNothing) {
    Open();
    Play();
    ASSERT_TRUE(UntilFacingATower());
    Tap(Field());
    ASSERT_TRUE(Ring()->isFlying);
    const float thrown = Ring()->startTime;
    Tap(Field());
    Tap(Field());
    EXPECT_EQ(Ring()->startTime, thrown) << "a second throw while flying";
    ASSERT_TRUE(StepUntil([&] { return !Ring()->isFlying; }, 64 * 6));
    EXPECT_EQ(host->attempts.size(), 1u);

    // Pressed on the exit button and slid off it before letting go: the press is on the
    // interface, so nothing is thrown and the game is not left. With the mouse on a
    // desktop, with a finger on a phone.
    const Vector2 onExit =
        host->canvasGroupButtonExit->GetComponent<Button>()->GetComponent<RectTransform>()->GetScreenRect().center();
    ASSERT_TRUE(UntilFacingATower());
    InputSimulator::MoveMouse(onExit);
    Step();
    InputSimulator::PressMouse();
    Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(-1)) << "the exit button is not under the mouse";
    InputSimulator::MoveMouse(Field());
    Step();
    InputSimulator::ReleaseMouse();
    Step();
    EXPECT_FALSE(Ring()->isFlying) << "a press on the exit button threw";

    Application::SetPlatform(RuntimePlatform::Android);
    ASSERT_TRUE(UntilFacingATower());
    InputSimulator::PressFinger(0, onExit);
    Step();
    InputSimulator::MoveFinger(0, Field());
    Step();
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_FALSE(Ring()->isFlying) << "a touch on the exit button threw";
    EXPECT_EQ(host->attempts.size(), 1u);
    EXPECT_EQ(Active(), PK3_GME_RIN::CODE) << "the game was left";
    // A tap on the field still throws.
    ASSERT_TRUE(UntilFacingATower());
    Tap(Field());
    EXPECT_TRUE(Ring()->isFlying);
}

}  // namespace
}  // namespace ringtosstest

namespace ringtosstest {
namespace {

// In Arabic each tower's number is the Arabic circle number, its digits shaped as Arabic ones.
TEST_F(RingTossTest, InArabicEachTowerShowsItsNumberInArabicDigits) {
    DataManager::lang = LANGUAGE::AR;
    Open();
    ASSERT_EQ(game->ringTowersList.size(), static_cast<size_t>(PK3_GME_RIN::TOWERS));
    for (auto& tower : game->ringTowersList) {
        SCOPED_TRACE(tower->towerNumber);
        ASSERT_TRUE(tower->numberTransform);
        auto texts = tower->numberTransform->gameObject()->GetComponentsInChildren<TextMesh>(true);
        ASSERT_EQ(texts.size(), 1u);
        const std::string digits = std::to_string(tower->towerNumber);
        EXPECT_EQ(texts[0]->text, DataManager::GetArabicString(digits));
        EXPECT_NE(texts[0]->text, digits) << "Latin digits on an Arabic tower";
    }
}

}  // namespace
}  // namespace ringtosstest
