// The coding board's route generator over many seeds: every move once, a simple path that
// touches itself only at consecutive cells, the board its bounding box, start first, end last.
#include "games/logic/common/coding/CodingRoute.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "support/EngineFixture.h"

namespace {

using namespace vandoria;
using engine::Vector2;

class CodingRouteTest : public testsupport::EngineTest {};

// The levels of the sequence puzzles as shipped.
const std::vector<std::string> kShipped = {
    "R R",
    "R R U",
    "R R U U",
    "R R U U L",
    "D D D L R",  // first set
    "U U L R R",
    "R R R L U U U L D",
    "U U U U R R U R L L L L",  // second set
    "R R R",                    // one-level set
};

std::string MoveBetween(Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    if (d == Vector2(1, 0)) return "R";
    if (d == Vector2(-1, 0)) return "L";
    if (d == Vector2(0, 1)) return "U";
    if (d == Vector2(0, -1)) return "D";
    return "?";
}

// Every property the board and the run rely on; `why` names the failure.
void ExpectSound(const CodingRoute& r, const std::string& level, const std::string& why) {
    const std::vector<std::string> moves = CodingRoute::SplitMoves(level);
    const auto& seq = r.tilesInstanceSequence;
    ASSERT_EQ(seq.size(), moves.size() + 1) << why;
    std::map<std::string, int> want, got;
    for (const auto& m : moves) ++want[m];
    for (size_t i = 0; i + 1 < seq.size(); ++i) ++got[MoveBetween(seq[i], seq[i + 1])];
    EXPECT_EQ(got, want) << why << ": not every move used once";
    // No two cells of the path meet but consecutive ones (so no crossing, no reversal).
    for (size_t i = 0; i < seq.size(); ++i)
        for (size_t j = i + 2; j < seq.size(); ++j) {
            const Vector2 d = seq[i] - seq[j];
            EXPECT_GT(std::abs(d.x) + std::abs(d.y), 1.0f) << why << ": cells " << i << " and " << j << " meet";
        }
    // The board is the bounding box, every path cell coded and nothing else.
    float maxX = 0, maxY = 0, minX = 1e9f, minY = 1e9f;
    for (const Vector2& p : seq) {
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    }
    EXPECT_EQ(minX, 0.0f) << why;
    EXPECT_EQ(minY, 0.0f) << why;
    ASSERT_EQ(r.worldMatrix.size(), static_cast<size_t>(maxY + 1)) << why;
    int coded = 0;
    for (const auto& row : r.worldMatrix) {
        ASSERT_EQ(row.size(), static_cast<size_t>(maxX + 1)) << why;
        for (const auto& c : row) coded += !c.empty();
    }
    EXPECT_EQ(coded, static_cast<int>(seq.size())) << why;
    auto code = [&](Vector2 p) { return r.worldMatrix[static_cast<size_t>(p.y)][static_cast<size_t>(p.x)]; };
    EXPECT_EQ(code(seq.front()), "1") << why;
    EXPECT_EQ(code(seq.back()), "2") << why;
    for (size_t i = 1; i + 1 < seq.size(); ++i) EXPECT_TRUE(code(seq[i]) == "3" || code(seq[i]) == "4") << why;
}

TEST_F(CodingRouteTest, EveryLevelGivesASoundBoardOverManySeeds) {
    std::vector<std::string> levels = {"R R", "U U L R R", "D D D L R"};
    levels.insert(levels.end(), kShipped.begin(), kShipped.end());
    for (const std::string& level : levels)
        for (int seed = 1; seed <= 60; ++seed) {
            engine::Random::InitState(seed);
            const auto r = CodingRoute::Generate(CodingRoute::SplitMoves(level));
            const std::string why = "\"" + level + "\" seed " + std::to_string(seed);
            ASSERT_TRUE(r) << why << ": no route in one round";
            ExpectSound(*r, level, why);
            if (level == "R R") EXPECT_EQ(r->worldMatrix.size(), 1u) << why << ": not one row of three";
            if (level == "D D D L R") {
                EXPECT_EQ(r->worldMatrix.size(), 4u) << why;
                EXPECT_EQ(r->worldMatrix[0].size(), 2u) << why;
            }
        }
}

// Orders of "U U L R R" laid as given: the L beside an R turns straight back; U, L, U, R, R
// runs its fourth cell alongside its first.
TEST_F(CodingRouteTest, FixedOrdersAreJudgedAsTheBoardNeedsThem) {
    struct Case {
        std::vector<std::string> moves;
        bool reversal, laid;
    } cases[] = {
        {{"L", "U", "U", "R", "R"}, false, true},
        {{"R", "R", "U", "U", "L"}, false, true},
        {{"U", "L", "U", "R", "R"}, false, false},
        {{"U", "U", "L", "R", "R"}, true, false},
        {{"R", "L"}, true, false},
        {{"X"}, false, false},
        {{""}, false, false},
        {{"R", "", "R"}, true, false},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const auto& m : c.moves) name += "[" + m + "]";
        EXPECT_EQ(CodingRoute::HasReversal(c.moves), c.reversal) << name;
        if (!c.reversal) EXPECT_EQ(CodingRoute::Lay(c.moves).has_value(), c.laid) << name;
    }
    EXPECT_EQ(CodingRoute::SplitMoves("R  R"), (std::vector<std::string>{"R", "", "R"}));
    EXPECT_EQ(CodingRoute::SplitMoves(""), (std::vector<std::string>{""}));
}

TEST_F(CodingRouteTest, LevelsWithoutAPathFailEveryAttemptOfARound) {
    for (const char* level : {"R L", "X", "", "R  R", "U D U D"}) {
        engine::Random::InitState(3);
        EXPECT_FALSE(CodingRoute::Generate(CodingRoute::SplitMoves(level), 500)) << "\"" << level << "\"";
    }
}

}  // namespace
