// The number cells' rules: the reachability check, the cells spawned per level, the order
// of the targets and the colours.
#include "games/logic/K6_MLV_CNB/CellsRules.h"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "support/EngineFixture.h"

namespace {

using vandoria::CellsRules;

// Checks the rules as plain functions on lists of numbers, with no scene opened. The reachability
// check gets hand-written cases, while the spawned cells are checked by their properties over many
// seeds, since their targets come from shuffled levels. The colours are compared with each other
// more than with fixed values.
class CellsRulesTest : public testsupport::EngineTest {};

TEST_F(CellsRulesTest, AmountCheckKeepsTheTargetReachable) {
    struct Case {
        std::vector<int> cells;
        int target;
        std::optional<int> spawns;
        bool error;
    } cases[] = {
        {{5, 4}, 8, 3, false},         // 5 + 4 > 8: the 5 and three more
        {{3, 1, 1}, 6, 1, false},      // 3 + 1 + 1 = 5: one short
        {{4, 2, 1, 1}, 6, {}, false},  // 4 + 1 + 1 = 6
        {{1, 1}, 2, {}, false},
        {{5, 1}, 7, 1, false},
        {{9, 1}, 8, {}, true},  // a cell above the target: the error, nothing spawned
        {{}, 4, 4, false},
    };
    // The flag is reset for each case, so a case without an error also proves that the check does
    // not raise it. An empty result means nothing to spawn, both when the target is reachable and
    // when a cell is already above it.
    for (const auto& c : cases) {
        bool error = false;
        EXPECT_EQ(CellsRules::AmountCheck(c.cells, c.target, &error), c.spawns) << c.target;
        EXPECT_EQ(error, c.error) << c.target;
    }
}

TEST_F(CellsRulesTest, EachLevelSpawnsItsTargetAndItsLevelInSmallCells) {
    // Forty seeds vary the shuffle, and a failing one can be repeated. For a target of 8 at level
    // 2, the cells would have to add up to 10, each from 1 to 3.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        auto levels = CellsRules::Levels();
        CellsRules::ShuffleLevels(levels);
        EXPECT_EQ(levels[0], (std::vector<int>{2, 3})) << "the first targets are 2 then 3";
        for (int level = 0; level < 4; ++level)
            for (int target : levels[static_cast<size_t>(level)]) {
                const std::vector<int> cells = CellsRules::TargetCells(target, level);
                EXPECT_EQ(std::accumulate(cells.begin(), cells.end(), 0), target + level) << target << " " << level;
                for (int n : cells) {
                    EXPECT_GE(n, 1);
                    EXPECT_LE(n, level + 1) << "level " << level;
                }
                // With no surplus and a limit of 1, only ones are possible: 3 gives {1, 1, 1}.
                if (level == 0) EXPECT_EQ(cells, std::vector<int>(static_cast<size_t>(target), 1));
            }
    }
}

TEST_F(CellsRulesTest, ColoursByNumber) {
    EXPECT_FALSE(CellsRules::ColorOf(1)) << "1 keeps the template's colour";
    const auto seven = CellsRules::ColorOf(7);
    ASSERT_TRUE(seven);
    EXPECT_NEAR(seven->a, 117 / 255.0f, 1e-6f) << "7 is partly transparent";
    EXPECT_NEAR(seven->r, 1.0f, 1e-6f);
    // The colours repeat seven numbers on, so 9 looks like 2 and 10 like 3.
    EXPECT_EQ(CellsRules::ColorOf(2), CellsRules::ColorOf(9));
    EXPECT_EQ(CellsRules::ColorOf(3), CellsRules::ColorOf(10));
    for (int n = 2; n <= 10; ++n)
        if (n != 7) EXPECT_FLOAT_EQ(CellsRules::ColorOf(n)->a, 1.0f) << n;
}

}  // namespace
