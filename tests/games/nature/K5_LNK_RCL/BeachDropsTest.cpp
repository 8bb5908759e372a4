// Touches and drops on the beach as a child makes them: the messages' cadence, wrong drops,
// a release beside the row, touches while the companion is busy or a piece waits, and the
// containers' counts across levels.
#include "games/nature/K5_LNK_RCL/BeachFixture.h"
#include "util/orientation/NoGyro.h"

namespace beachtest {
namespace {

int Fails(const ActivityManager& host) {
    int n = 0;
    for (const auto& a : host.attempts) n += !a.success;
    return n;
}

TEST_F(BeachTest, WrongDropsBringTheEnvironmentMessageEverySecondTime) {
    Open();
    K5_LNK_RCL::Trash2D* raised = Fetch();
    ASSERT_TRUE(raised);
    const int type = raised->type;
    const std::string card = game->trashTypeIdCard;
    for (int wrong = 1; wrong <= 3; ++wrong) {
        DropOn(raised, WrongContainerFor(type));
        ASSERT_TRUE(StepUntil([&] { return Fails(*host) == wrong; })) << "wrong drop " << wrong;
        EXPECT_EQ(host->attempts.back().achievementCardSlug, card) << "scored on the raised piece's card";
        // The incorrect sound, then (every second time) the message, after which the count restarts.
        if (wrong == 2) {
            EXPECT_TRUE(StepUntil([&] { return game->timesIncorrect == 2; }, 64 * 3))
                << "while the message plays the piece keeps quiet";
        }
        Seconds(6.0f);
        EXPECT_EQ(game->timesIncorrect, wrong == 2 ? 0 : wrong % 2) << "after wrong drop " << wrong;
        EXPECT_TRUE(game->tr_2d) << "the piece comes back to be dropped again";
    }
    EXPECT_EQ(host->bar->winned, 0);
    DropOn(raised, ContainerOf(type));
    ASSERT_TRUE(StepUntil([&] { return host->bar->winned == 1; }));
}

TEST_F(BeachTest, ReleasedBesideTheRowThePieceFliesBackAndNothingIsScored) {
    Open();
    K5_LNK_RCL::Trash2D* raised = Fetch();
    ASSERT_TRUE(raised);
    Drag(ScreenOf(raised->transform()->position()), Vector2(1150, 700));
    EXPECT_FALSE(raised->drag);
    EXPECT_NE(raised->transform()->localPosition, raised->src_pos);
    Seconds(3.0f);
    EXPECT_EQ(raised->transform()->localPosition, raised->src_pos) << "home at 0.8 a second";
    EXPECT_TRUE(raised->in_place);
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_FALSE(NoGyro::locked) << "the view turns again";
}

TEST_F(BeachTest, TouchesWhileBusyOrWhileAPieceWaitsStartNoFetchButCountMessages) {
    Open();
    K5_LNK_RCL::Trash::numAudio = 0;
    K5_LNK_RCL::Trash* first = APiece();
    StepUntil([&] { return !game->comp->buss; });
    Touch(first);
    EXPECT_EQ(K5_LNK_RCL::Trash::numAudio, 1);
    ASSERT_TRUE(game->comp->buss);
    // Another piece touched while the companion walks: the message counter moves, no fetch.
    K5_LNK_RCL::Trash* second = APiece();
    ASSERT_TRUE(second && second != first);
    Touch(second);
    EXPECT_EQ(K5_LNK_RCL::Trash::numAudio, 2);
    EXPECT_EQ(game->target_trash.get(), first);
    ASSERT_TRUE(StepUntil([&] { return game->tr_2d != nullptr; }, 64 * 60));
    Step();
    // The piece waits: the companion is idle, yet a touch starts nothing.
    ASSERT_FALSE(game->comp->buss);
    K5_LNK_RCL::Trash2D* raised = game->tr_2d.get();
    Touch(second, true);  // beside the raised piece, not on it
    EXPECT_EQ(K5_LNK_RCL::Trash::numAudio, 1) << "the third touch is silent";
    Frames(4);
    EXPECT_FALSE(game->comp->buss) << "no second fetch";
    EXPECT_EQ(game->tr_2d.get(), raised);
    Touch(second, true);
    EXPECT_EQ(K5_LNK_RCL::Trash::numAudio, 2) << "the fourth speaks";
    // The drop still scores the raised piece.
    const std::string card = game->trashTypeIdCard;
    DropOn(raised, ContainerOf(raised->type));
    ASSERT_TRUE(StepUntil([&] { return host->bar->winned == 1; }));
    EXPECT_EQ(host->attempts.back().achievementCardSlug, card);
}

TEST_F(BeachTest, ContainerCountsCarryAcrossLevels) {
    Open();
    SortOne();
    SortOne();
    SortOne();
    ASSERT_EQ(K5_LNK_RCL::numLv, 1);
    int shown = 0;
    for (const auto& c : game->cons) {
        Step();
        const int expected = K5_LNK_RCL::Container::counts[c->type];
        EXPECT_EQ(c->count(), expected);
        ASSERT_TRUE(c->count_display);
        EXPECT_EQ(c->count_display->text, std::to_string(expected));
        shown += expected;
    }
    EXPECT_EQ(shown, 3) << "organic and plastic carried into level 2";
}

}  // namespace
}  // namespace beachtest
