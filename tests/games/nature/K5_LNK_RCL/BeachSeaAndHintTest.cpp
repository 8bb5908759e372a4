// The sea plays under the beach while a level runs, and the first drag hint goes from the
// raised piece to the container it belongs in.
#include "games/nature/K5_LNK_RCL/BeachFixture.h"

namespace beachtest {
namespace {

TEST_F(BeachTest, TheSeaPlaysLoopedWhileALevelRuns) {
    Open();
    ASSERT_TRUE(game && game->backgroundSounds);
    auto* sea = game->backgroundSounds->GetComponent<AudioSource>();
    ASSERT_TRUE(sea && sea->clip);
    EXPECT_EQ(sea->clip->name, "beach");
    EXPECT_TRUE(sea->loop);
    Seconds(sea->clip->length + 0.5f);
    EXPECT_TRUE(sea->isPlaying()) << "the sea stopped after one clip";
    // Off between levels, on again with the next one.
    game->backgroundSounds->SetActive(false);
    game->backgroundSounds->SetActive(true);
    EXPECT_TRUE(sea->isPlaying());
}

TEST_F(BeachTest, TheDragHintGoesFromTheRaisedPieceToItsContainer) {
    Open();
    ASSERT_TRUE(game && game->handHint);
    UIHandMove* hand = game->handHint.get();
    ASSERT_TRUE(hand->firstTargetHand && hand->finalTargetHand);
    EXPECT_FALSE(hand->showed);
    K5_LNK_RCL::Trash2D* raised = Fetch();
    ASSERT_TRUE(raised);
    EXPECT_TRUE(hand->showed);
    const Vector2 from = ScreenOf(game->trash_up->transform()->position());
    const Vector2 to = ScreenOf(ContainerOf(raised->type)->transform()->position());
    EXPECT_LT(Vector2::Distance(hand->firstTargetHand->GetScreenRect().center(), from), 3.0f);
    EXPECT_LT(Vector2::Distance(hand->finalTargetHand->GetScreenRect().center(), to), 3.0f);
    // The hand, started from the piece while it rose, gets to the container.
    auto handAt = [&](const Vector2& p) {
        return Vector2::Distance(hand->handToMove->GetScreenRect().center(), p) < 12.0f;
    };
    EXPECT_TRUE(StepUntil([&] { return handAt(to); }, 64 * 5)) << "the hand never reached the container";
}

}  // namespace
}  // namespace beachtest
