// The faces to build and the halves dropped on the real scene.
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

#include "activity/base/CanvasUnits.h"
#include "core/text/LanguageCode.h"
#include "games/social/K7_LIA_CEM/FaceFixture.h"

namespace facetest {
namespace {

// The same open game is prepared 200 times, so the size check also shows that each call rebuilds
// the list rather than adding to it. The seed in each message lets a failing order be replayed.
TEST_F(FaceTest, NineFacesHoldEveryEmotionThenThreeDistinctOnesNeverRepeatingTheSixth) {
    Open();
    ASSERT_TRUE(game);
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        game->PrepareOptionsToPlay();
        const auto& faces = game->optionsToPlay;
        ASSERT_EQ(faces.size(), 9u);
        std::set<FaceExpression> first, last;
        // A set drops repeats, so six inserts give size 6 only when all six emotions differ; one
        // repeat would give 5.
        for (int i = 0; i < 6; ++i) first.insert(faces[i].faceID);
        for (int i = 6; i < 9; ++i) last.insert(faces[i].faceID);
        EXPECT_EQ(first.size(), 6u) << "seed " << seed;
        EXPECT_EQ(last.size(), 3u) << "seed " << seed;
        // Index 5 ends the first six and index 6 follows it directly, so an equal pair would ask
        // for the same face twice running.
        EXPECT_NE(faces[6].faceID, faces[5].faceID) << "seed " << seed;
    }
}

TEST_F(FaceTest, AQuickSecondHalfRaisesTheBarOnceAndTheFaceAnimates) {
    Open();
    UntilButtons();
    DropOn(RightItem(true), true);
    Seconds(0.25f);
    // The gap is 0.25 s instead of BuildFace's default 1.5 s, which puts the second half down soon
    // after the first.
    DropOn(RightItem(false), false);
    // The face takes its emotion's animator a second later and moves with it, then settles.
    ASSERT_TRUE(StepUntil([&] { return game->faceAnimator->GetComponent<Animator>() != nullptr; }, 64 * 5));
    auto* animator = game->faceAnimator->GetComponent<Animator>();
    Transform* face = game->faceAnimator->transform();
    const Vector3 rest = face->localPosition;
    bool moved = false;
    for (int i = 0; i < 32; ++i) {
        Step();
        // Once true, moved stays true, so a single frame away from rest is enough even if the last
        // step finds the face at rest.
        moved = moved || std::abs(face->localScale.x - 1.0f) > 0.01f ||
                Vector3(face->localPosition - rest).magnitude() > 0.5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(FaceExpressionKey(game->currentOption.faceID)));
    ASSERT_TRUE(StepUntil([&] { return NextShown(); }, 64 * 30)) << "the Next button never came";
    EXPECT_FLOAT_EQ(face->localScale.x, 1.0f);
    EXPECT_LT(Vector3(face->localPosition - rest).magnitude(), 0.01f);
    // Two drops give one bar step because the bar counts whole faces.
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_EQ(game->currentFacePartsDropped, 0);
    EXPECT_EQ(game->currentFaceParts.size(), 2u);
    // Both halves snapped into their outlines.
    for (const auto& part : game->currentFaceParts) {
        auto* rt = part->GetComponent<RectTransform>();
        // Offsets measure the rect's corners from its anchors, so a sum near zero leaves nothing
        // over from the drag.
        EXPECT_LT(rt->offsetMin().magnitude() + rt->offsetMax().magnitude(), 0.01f);
    }
}

TEST_F(FaceTest, APlacedHalfsItemTakesNoSecondDrop) {
    Open();
    UntilButtons();
    DragUI* topItem = RightItem(true);
    // The place is read before the drop because the drag moves the item.
    const Vector2 home = CentreOf(topItem);
    DropOn(topItem, true);
    Seconds(0.5f);
    // Counted after the first drop has settled, so the comparison below concerns the three extra
    // drags only.
    const size_t attempts = host->attempts.size();
    // The finger goes where the item stood, and where it was left, and drags it again onto
    // each outline.
    Drag(home, Outline(true));
    Drag(CentreOf(topItem), Outline(true));
    // Accepting this one would log a wrong attempt, so the attempt count catches it as well.
    Drag(CentreOf(topItem), Outline(false));
    Seconds(0.5f);
    EXPECT_EQ(host->attempts.size(), attempts);
    EXPECT_EQ(game->currentFacePartsDropped, 1);
    EXPECT_EQ(host->bar->winned, 0);
}

TEST_F(FaceTest, TheBannerPutsTheNameFirstInArabic) {
    DataManager::lang = LANGUAGE::AR;
    Open();
    UntilButtons();
    const std::string name = DataManager::GetTextNameCharacter(FaceExpressionKey(game->currentOption.faceID));
    const std::string question = DataManager::GetTextActivities(K7_LIA_CEM::QUESTION_1_CLIP);
    EXPECT_EQ(game->lastBannerText, name + " " + question);
    // The language is static and outlives the test, so it goes back to Spanish for those that
    // follow.
    DataManager::lang = LANGUAGE::ES;
}

TEST_F(FaceTest, TheCloudTextIsAThirdOfItsPhoneSizeOnATelevision) {
    Open();
    UntilButtons();
    // The width of the canvas the cloud is on, in its units.
    const float width = CanvasUnits::SizeOf(game->dialogueCloudText->transform()).x;
    ASSERT_GT(width, 0.0f);
    ViewManager::tvOS = true;
    game->ShowDialogueCloudText("happy");
    EXPECT_EQ(game->dialogueCloudText->text, "Happy");
    // A canvas 1280 units wide gives 1280 / 60 = 21.3, rounded to 21.
    EXPECT_EQ(game->dialogueCloudText->fontSize, Mathf::RoundToInt(width / 60.0f));
    ViewManager::tvOS = false;
}

}  // namespace
}  // namespace facetest
