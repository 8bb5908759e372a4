// A piece touched off the middle of the view is fetched like any other: the piece in the
// companion's hand no longer pushes the camera aside, which moved the point the companion
// carries it to for ever.
#include "games/nature/K5_LNK_RCL/BeachFixture.h"

namespace beachtest {
namespace {

TEST_F(BeachTest, APieceTouchedOffTheMiddleOfTheViewIsRaised) {
    Open();
    ASSERT_TRUE(game);
    for (int round = 0; round < 3; ++round) {
        K5_LNK_RCL::Trash* piece = APiece();
        ASSERT_TRUE(piece);
        ASSERT_TRUE(StepUntil([&] { return !game->comp->buss; }, 64 * 30));
        Touch(piece, true);  // 14 degrees left of the middle
        ASSERT_TRUE(game->comp->buss) << "the touch started no fetch";
        const Vector3 camera = game->main->transform()->position();
        ASSERT_TRUE(StepUntil([&] { return game->tr_2d != nullptr; }, 64 * 20))
            << "the companion never raised it, round " << round;
        EXPECT_LT(Vector3::Distance(game->main->transform()->position(), camera), 0.05f)
            << "the camera slid while the piece was brought";
        Step();
        DropOn(game->tr_2d.get(), ContainerOf(game->tr_2d->type));
        Settle();
    }
}

}  // namespace
}  // namespace beachtest
