// The number cells' rounds on the real scene with its built-in content: the hint hand of
// the first target, a merge past the target bursting back into small cells, the round made
// once, and the reachability check spawning what is missing.
#include "engine/render/SpriteRenderer.h"

#include "games/logic/K6_MLV_CNB/CellsFixture.h"
#include "games/logic/K6_MLV_CNB/CellsRules.h"

namespace cellstest {
namespace {

class CellsPlayTest : public CellsTest {
protected:
    // The field emptied and set to `cells` for `target` in `level`.
    void Field(int level, int target, const std::vector<int>& cells) {
        game->CleanCells();
        Step();
        game->levelId = level;
        game->targetValue = target;
        for (int n : cells) {
            game->Spawn(1, 1);
            Live().back()->SetNumber(n);
        }
        Frames(2);
    }
};

TEST_F(CellsPlayTest, TheHintHandsRunForTheFirstTargetUntilACellIsHeld) {
    ASSERT_TRUE(Load());
    UntilRound();
    ASSERT_EQ(game->targetValue, 2);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1})) << "level 0 spawns cells of 1";
    ASSERT_TRUE(StepUntil([&] { return game->handHint2->activeSelf(); }, 64 * 2)) << "no drag hand";
    ASSERT_TRUE(StepUntil([&] { return game->handHint1->activeSelf(); }, 64 * 2)) << "no tap hand";
    // A press on a cell: the hands go and stay away.
    Cell* cell = Live()[0];
    InputSimulator::PressFinger(0, ScreenOf(cell));
    Step();
    EXPECT_TRUE(game->dragged);
    InputSimulator::ReleaseFinger(0);
    Step();
    Seconds(4.0f);
    EXPECT_FALSE(game->handHint1->activeSelf() || game->handHint2->activeSelf());
    MakeTarget();
    UntilRound();
    ASSERT_EQ(game->targetValue, 3);
    for (int i = 0; i < 64 * 3; ++i) {
        Step();
        ASSERT_FALSE(game->handHint2->activeSelf()) << "a hint for 3";
    }
}

TEST_F(CellsPlayTest, FourAndThreeForSixBurstIntoSevenSmallCellsAndAWrongAttempt) {
    ASSERT_TRUE(Load());
    UntilRound();
    Field(1, 6, {4, 3});
    const size_t before = host->attempts.size();
    Cell* four = Live()[0];
    Cell* three = Live()[1];
    const Vector3 at = four->transform()->position();
    three->transform()->SetPosition(at + Vector3(3, 0, 0));
    Frames(1);
    Merge(three, four);
    ASSERT_EQ(host->attempts.size(), before + 1);
    EXPECT_EQ(Attempts().back(), "UAC_CNPS6 6 wrong");
    EXPECT_TRUE(game->wrongAudio->isPlaying()) << "no wrong sound";
    const std::vector<int> n = Numbers();
    EXPECT_GE(Sum(n), 7);
    for (int x : n) EXPECT_LE(x, 2) << "cells of 1 to level + 1";
    // The burst lies where the 7 was (the 4's place), and the target stays reachable.
    int near = 0;
    for (Cell* c : Live()) near += Vector3::Distance(c->transform()->position(), at) < 0.5f;
    EXPECT_GE(near, 4) << "the burst is not at the cell's place";
    EXPECT_EQ(CellsRules::AmountCheck(n, 6), std::nullopt);
    EXPECT_EQ(game->levComp, false);
}

TEST_F(CellsPlayTest, AMergeThatMakesTheTargetClearsTheFieldAndCountsOnce) {
    ASSERT_TRUE(Load());
    UntilRound();
    Field(2, 8, {5, 2, 1, 1});
    Cell* five = Live()[0];
    Cell* two = Live()[1];
    two->transform()->SetPosition(five->transform()->position() + Vector3(-3, 0, 0));
    Frames(1);
    Merge(two, five);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 1, 7}));
    Cell* seven = nullptr;
    for (Cell* c : Live())
        if (c->Number() == 7) seven = c;
    ASSERT_TRUE(seven);
    Cell* one = nullptr;
    for (Cell* c : Live())
        if (c->Number() == 1 && Free(c)) one = c;
    ASSERT_TRUE(one);
    const size_t before = host->attempts.size();
    const int won = host->bar->winned;
    Merge(one, seven);
    EXPECT_EQ(Numbers(), (std::vector<int>{8})) << "the other cells stay";
    EXPECT_EQ(Attempts().back(), "UAC_CNPS8 8 right");
    EXPECT_EQ(host->bar->winned, won + 1);
    // Another cell showing 8 before the next announcement counts for nothing.
    game->Spawn(1, 1);
    Live().back()->SetNumber(8);
    Frames(2);
    EXPECT_EQ(host->attempts.size(), before + 1);
    EXPECT_EQ(host->bar->winned, won + 1);
}

TEST_F(CellsPlayTest, TheReachabilityCheckSpawnsWhatTheTargetLacks) {
    ASSERT_TRUE(Load());
    UntilRound();
    Field(3, 8, {5, 4});
    game->AmountCheck();
    std::vector<int> n = Numbers();
    EXPECT_EQ(Sum(n), 12) << "5 + 4 > 8: cells summing to 3";
    // A cell above the target is an error: nothing spawns.
    Field(3, 8, {9, 1});
    game->AmountCheck();
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 9}));
    // The colours: a 7 partly clear, a 1 the template's.
    Field(3, 10, {7, 1});
    const Color seven = Live()[0]->GetComponentInChildren<SpriteRenderer>()->color;
    EXPECT_NEAR(seven.a, 117 / 255.0f, 1e-4f);
    const Color one = Live()[1]->GetComponentInChildren<SpriteRenderer>()->color;
    EXPECT_EQ(one, Live()[1]->templateColor);
}

}  // namespace
}  // namespace cellstest
