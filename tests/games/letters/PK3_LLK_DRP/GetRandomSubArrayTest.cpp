/*
 * Checks that a random selection holds distinct indexes within range, and that a random sub-array
 * holds the source's elements at such indexes. The two functions are compared by giving the random
 * generator the same seed before each.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRP.h"
#include "support/EngineFixture.h"

using namespace vandoria;

namespace {

class GetRandomSubArrayTest : public testsupport::EngineTest {};

TEST_F(GetRandomSubArrayTest, PicksAreAllDifferentEvenWhenDrawsCollide) {
    // Many draws over small ranges make every collision pattern of a single comparison pass.
    for (int seed = 0; seed < 200; ++seed) {
        // Fixed seeds make a failure repeatable from the seed in its message.
        engine::Random::InitState(seed);
        for (int m = 1; m <= 5; ++m)
            for (int n = 0; n <= m; ++n) {
                const std::vector<int> sel = PK3_LLK_DRP::GetRandomSelection(m, n);
                ASSERT_EQ(sel.size(), static_cast<size_t>(n));
                const std::set<int> distinct(sel.begin(), sel.end());
                ASSERT_EQ(distinct.size(), sel.size()) << "seed " << seed << " m " << m << " n " << n;
                for (int i : sel) ASSERT_TRUE(i >= 0 && i < m);
            }
    }
    // A request beyond the range is cut to it: 5 of 3 gives 3.
    EXPECT_EQ(PK3_LLK_DRP::GetRandomSelection(3, 5).size(), 3u) << "more picks than indices";
}

TEST_F(GetRandomSubArrayTest, CopiesTheChosenElementsInOrderAndLeavesTheSourceAlone) {
    const std::vector<std::string> a{"ball", "kite", "drum", "boat"};
    engine::Random::InitState(3);
    const std::vector<int> sel = PK3_LLK_DRP::GetRandomSelection(4, 3);
    // Seeding again makes the second call draw the same indexes; a selection of 2, 0, 3 must give
    // drum, ball, boat.
    engine::Random::InitState(3);
    const std::vector<std::string> sub = PK3_LLK_DRP::GetRandomSubArray(a, 3);
    ASSERT_EQ(sub.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sub[i], a[static_cast<size_t>(sel[i])]);
    EXPECT_EQ(a, (std::vector<std::string>{"ball", "kite", "drum", "boat"}));
}

}  // namespace
