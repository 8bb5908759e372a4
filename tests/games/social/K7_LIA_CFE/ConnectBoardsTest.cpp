// The boards' emotions, a quick third pair, the background at every board and the faces'
// blinking, on the real scene.
#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"

#include "games/social/K7_LIA_CFE/ConnectFixture.h"
#include "games/social/K7_LIA_CFE/EyeBlinker.h"

namespace connecttest {
namespace {

TEST_F(ConnectTest, EighteenEmotionsAreThreePassesAndNoBoardShowsOneTwice) {
    Open();
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        game->PrepareOptionsToPlay();
        const auto& all = game->optionsToPlay;
        ASSERT_EQ(all.size(), 18u);
        std::map<FaceExpression, int> times;
        for (size_t board = 0; board < 6; ++board) {
            std::set<FaceExpression> shown;
            // Each board owns three consecutive entries: board 2 reads indices 6, 7 and 8.
            for (size_t i = 0; i < 3; ++i) shown.insert(all[board * 3 + i].faceID);
            EXPECT_EQ(shown.size(), 3u) << "seed " << seed << " board " << board;
        }
        for (const auto& e : all) times[e.faceID] += 1;
        // Six emotions three times each fill the 18 places. Looking up a missing emotion yields 0,
        // so an absent one fails too.
        for (FaceExpression e : ALL_FACE_EXPRESSIONS) EXPECT_EQ(times[e], 3) << "seed " << seed;
    }
}

TEST_F(ConnectTest, EachEmotionHasItsCardClipsSymbolAndFace) {
    Open();
    ASSERT_EQ(game->allOptions.size(), 6u);
    for (const auto& e : game->allOptions) {
        const std::string n = FaceExpressionKey(e.faceID);
        // Happy and surprised share one card, and the other four emotions share the second.
        EXPECT_EQ(e.acchievementId,
                  e.faceID == FaceExpression::HAPPY || e.faceID == FaceExpression::SURPRISED ? "UAC_RSEP" : "UAC_RSEN");
        ASSERT_EQ(e.clips.size(), 2u) << n;
        for (const auto& c : e.clips) EXPECT_NE(c->name.find(n), std::string::npos) << c->name;
        ASSERT_TRUE(e.symbolSprite) << n;
        ASSERT_TRUE(e.faceGameObject) << n;
    }
    // The capture starts before the unknown key is looked up, so that the message logged with the
    // empty result is caught.
    Debug::Capture log;
    EXPECT_EQ(K7_LIA_CFE::CardOf("CALM"), "");
    EXPECT_TRUE(log.Contains(" - Card not found"));
}

TEST_F(ConnectTest, AThirdPairDuringTheSecondsCongratulationCancelsItAndMovesOnOnce) {
    Open();
    // The congratulations last 2 s.
    host->companionCongrats = {AudioClip::Create("well_done", 16000, 1, 8000)};
    UntilBoard(0);
    ASSERT_TRUE(host->audioCompanion);
    JoinLeft(0);
    // Three seconds outlast the two-second clip, so the first pair's congratulation is over before
    // the second pair is joined.
    Seconds(3.0f);
    EXPECT_EQ(host->bar->winned, 1);
    Debug::Capture log;
    JoinLeft(1);
    // Without this the third pair might arrive after the routine had ended, and the test would no
    // longer cover the interruption.
    ASSERT_TRUE(game->animatingCorrect.IsRunning());
    JoinLeft(2);  // a few frames later, the second's clip still playing
    EXPECT_EQ(host->bar->winned, 3) << "one bar step each";
    EXPECT_EQ(game->currentMatchedFacesOnLevel, 3);
    UntilBoard(1);
    EXPECT_EQ(game->currentMatchedFacesOnLevel, 0);
    EXPECT_EQ(game->currentLevelRepeats, 1);
    // The index grows by three per board, from 3 to 6 here. Had both the second and the third pair
    // moved the game on, it would reach 9.
    EXPECT_EQ(game->indexOpt, 6) << "one next board";
    EXPECT_EQ(log.Count("Current level repeats: 0"), 1u);
    EXPECT_EQ(host->bar->winned, 3);
}

TEST_F(ConnectTest, TheBackgroundFadesToTheLevelsColourAtEveryBoard) {
    Open();
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    UntilBoard(0);
    EXPECT_EQ(camera->backgroundColor, game->level1Color);
    // Painted over before the second board of the same level: that board fades it back.
    for (int i = 0; i < 3; ++i) {
        JoinLeft(i);
        Seconds(0.25f);
    }
    // Both boards use the same level colour, so without a different starting colour a missing fade
    // would go unnoticed.
    camera->backgroundColor = Color::black();
    // Stops on the first frame that leaves black, which catches the fade near its start; the index
    // check ends the wait if the board arrives with no fade.
    ASSERT_TRUE(StepUntil([&] { return game->indexOpt == 6 || camera->backgroundColor != Color::black(); }, 64 * 20));
    const Color mid = camera->backgroundColor;
    EXPECT_NE(mid, game->level1Color) << "no fade: the colour jumped";
    Seconds(0.5f);
    EXPECT_GT(camera->backgroundColor.r, mid.r);
    Seconds(0.6f);
    // About 1.1 s after the first change the colour must match exactly, not just come close.
    EXPECT_EQ(camera->backgroundColor, game->level1Color);
    // The level has not changed, so the fade belongs to the new board rather than to a new level.
    EXPECT_EQ(game->level, 0);
}

TEST_F(ConnectTest, ABlinkingFaceShutsAndOpensItsEyesWithinASecond) {
    Open();
    UntilBoard(0);
    EyeBlinker* blinker = nullptr;
    for (auto* b : FindObjectsOfType<EyeBlinker>())
        if (b->eyes.size() == 2) blinker = b;
    ASSERT_TRUE(blinker) << "no blinking face on the board";
    Transform* eye = blinker->eyes[0].get();
    const Vector3 full = blinker->iniscl[0];
    // Waiting: full size, and the next blink 1.5 to 2.3 s away.
    ASSERT_EQ(blinker->blink, 0.0f);
    // The lower bound is 0, not 1.5, because part of the first wait may have passed while the
    // board was appearing.
    EXPECT_GE(blinker->timeToBink, 0.0f);
    EXPECT_LE(blinker->timeToBink, 2.3f);
    EXPECT_EQ(static_cast<Vector3>(eye->localScale), full);
    // Three seconds cover the longest wait of 2.3 s.
    ASSERT_TRUE(StepUntil([&] { return blinker->blink > 0.0f; }, 64 * 3));
    // The next wait is already drawn when a blink begins, so the full range from 1.5 s applies at
    // this moment.
    EXPECT_GE(blinker->timeToBink, 1.5f);
    EXPECT_LE(blinker->timeToBink, 2.3f);
    // Half way the eyes are shut, at the end full again.
    ASSERT_TRUE(StepUntil([&] { return blinker->blink <= 0.5f; }, 64));
    // The blink value counts down to 0, and at its middle the eye's height must be under a
    // twentieth of full size.
    EXPECT_LT(eye->localScale.y, full.y * 0.05f);
    ASSERT_TRUE(StepUntil([&] { return blinker->blink == 0.0f; }, 64));
    // The comparison is exact, so a blink must restore the stored scale itself; a small remainder
    // would fail here.
    EXPECT_EQ(static_cast<Vector3>(eye->localScale), full);
}

}  // namespace
}  // namespace connecttest
