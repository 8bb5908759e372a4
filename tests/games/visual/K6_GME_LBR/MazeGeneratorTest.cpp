// The maze generator over many seeds and the four board sizes: where the start, the end, the
// holes and the outer-wall gaps may lie, and that the end can be reached from the start.
#include "games/visual/K6_GME_LBR/MazeGenerator.h"

#include <cstdlib>
#include <queue>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "support/EngineFixture.h"

namespace {

using engine::Random;
using vandoria::MazeGenerator;
using Cell = MazeGenerator::Cell;

class MazeGeneratorTest : public testsupport::EngineTest {
protected:
    static bool Floor(int v) { return v == MazeGenerator::PATHED || v == MazeGenerator::START || v == MazeGenerator::END; }
    static bool Border(const MazeGenerator& g, Cell p) {
        return p.x == 0 || p.y == 0 || p.x == g.R - 1 || p.y == g.R - 1;
    }
    static bool Adjacent(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }
    // Floor cells reachable from the start through floor cells.
    static std::set<std::pair<int, int>> Reach(const MazeGenerator& g) {
        std::set<std::pair<int, int>> seen{{g.a_pos.x, g.a_pos.y}};
        std::queue<Cell> q;
        q.push(g.a_pos);
        while (!q.empty()) {
            const Cell c = q.front();
            q.pop();
            for (const Cell& d : MazeGenerator::nl) {
                const Cell n = MazeGenerator::Add(c, d);
                if (n.x < 0 || n.y < 0 || n.x >= g.R || n.y >= g.R || !Floor(g.Sample(n))) continue;
                if (seen.insert({n.x, n.y}).second) q.push(n);
            }
        }
        return seen;
    }
};

TEST_F(MazeGeneratorTest, StartEndHolesAndGapsKeepTheirPlacesOverSeedsAndSizes) {
    int cornerStarts = 0, gapsSeen = 0;
    for (const int R : {6, 8, 12, 16}) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE("R " + std::to_string(R) + " seed " + std::to_string(seed));
            Random::InitState(seed);
            MazeGenerator g;
            g.R = R;
            g.numHoles = R / 2;
            g.whiteHoleProbability = 0.3f;
            g.GenMaze();
            ASSERT_EQ(g.grid.size(), static_cast<size_t>(R * R));

            // Start and end: in the outer wall, each beside a passage of the inner ring.
            for (const Cell p : {g.a_pos, g.b_pos}) {
                EXPECT_TRUE(Border(g, p));
                const Cell in = g.Dsp(p, -1);
                EXPECT_TRUE(g.IsEdge(in) || Border(g, in));
                EXPECT_TRUE(Floor(g.Sample(in)) || g.Sample(in) == MazeGenerator::HOLE);
            }
            EXPECT_EQ(g.Sample(g.a_pos), MazeGenerator::START);
            EXPECT_EQ(g.Sample(g.b_pos), MazeGenerator::END);
            EXPECT_EQ(g.Dsp(g.Dsp(g.a_pos, -1), 1), g.a_pos);

            // The end can be reached; the holes never cut the way there.
            EXPECT_TRUE(Reach(g).count({g.b_pos.x, g.b_pos.y})) << "the end is cut off";

            int holes = 0;
            std::vector<Cell> gaps;
            for (int x = 0; x < R; ++x)
                for (int y = 0; y < R; ++y) {
                    const int v = g.Sample({x, y});
                    EXPECT_TRUE(v >= 0 || v == MazeGenerator::PATHED || v == MazeGenerator::HOLE ||
                                v == MazeGenerator::START || v == MazeGenerator::END)
                        << "a cell left unset";
                    if (v == MazeGenerator::HOLE) ++holes;
                    if (v == MazeGenerator::PATHED && Border(g, {x, y}) && !(Cell{x, y} == g.carveStart))
                        gaps.push_back({x, y});
                }
            EXPECT_LE(holes, g.numHoles);
            EXPECT_GT(holes, 0);
            // Gaps: never beside the start or the end, never two side by side along a side (a
            // corner may open beside the gap next to it).
            auto corner = [&](Cell p) { return (p.x == 0 || p.x == R - 1) && (p.y == 0 || p.y == R - 1); };
            for (size_t i = 0; i < gaps.size(); ++i) {
                EXPECT_FALSE(Adjacent(gaps[i], g.a_pos) || Adjacent(gaps[i], g.b_pos)) << "a gap by the start or end";
                for (size_t j = i + 1; j < gaps.size(); ++j)
                    if (!corner(gaps[i]) && !corner(gaps[j])) EXPECT_FALSE(Adjacent(gaps[i], gaps[j])) << "gaps side by side";
            }
            gapsSeen += static_cast<int>(gaps.size());
            // A carving begun at a corner starts on the border cell beside it, which stays a passage.
            if (Border(g, g.carveStart)) {
                ++cornerStarts;
                EXPECT_EQ(g.Sample(g.carveStart), MazeGenerator::PATHED);
                const bool byCorner = (g.carveStart.x == 0 || g.carveStart.x == R - 1)
                                          ? (g.carveStart.y == 1 || g.carveStart.y == R - 2)
                                          : (g.carveStart.x == 1 || g.carveStart.x == R - 2);
                EXPECT_TRUE(byCorner);
            } else {
                EXPECT_TRUE(g.IsEdge(g.carveStart));
            }
        }
    }
    EXPECT_GT(cornerStarts, 0) << "no seed started at a corner";
    EXPECT_GT(gapsSeen, 0) << "no seed made a gap";
}

// Moves along the farther axis, outward or inward; y on a tie; and the small helpers.
TEST_F(MazeGeneratorTest, DisplacementEdgesAndSamples) {
    MazeGenerator g;
    g.R = 6;
    g.grid.assign(36, MazeGenerator::WALL);
    struct Case {
        Cell p;
        int D;
        Cell want;
    };
    for (const Case& c : {Case{{1, 3}, 1, {0, 3}}, Case{{4, 2}, 1, {5, 2}}, Case{{2, 1}, 1, {2, 0}},
                          Case{{3, 4}, 1, {3, 5}}, Case{{1, 1}, 1, {1, 0}}, Case{{4, 4}, 1, {4, 5}},
                          Case{{0, 0}, -1, {0, 1}}, Case{{5, 5}, -1, {5, 4}}, Case{{0, 3}, -1, {1, 3}}}) {
        const Cell got = g.Dsp(c.p, c.D);
        EXPECT_EQ(got, c.want) << c.p.x << "," << c.p.y << " by " << c.D;
    }
    EXPECT_EQ(g.Sample({-1, 2}), -1);
    EXPECT_EQ(g.Sample({6, 0}), -1);
    g.SetV({9, 9}, 5);  // outside: nothing
    EXPECT_TRUE(g.IsEdge({1, 3}));
    EXPECT_TRUE(g.IsEdge({4, 4}));
    EXPECT_FALSE(g.IsEdge({2, 2}));
    EXPECT_FALSE(g.IsEdge({0, 2}));
}

// With no turn to overshoot, the holes go to random inner walls, never more than there are.
TEST_F(MazeGeneratorTest, HolesFallBackToInnerWallsAndStopWhenNoneAreLeft) {
    Random::InitState(3);
    MazeGenerator g;
    g.R = 6;
    g.numHoles = 1000;
    g.GenMaze();
    int holes = 0, innerWalls = 0;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            holes += g.Sample({x, y}) == MazeGenerator::HOLE;
            innerWalls += g.Sample({x, y}) >= 0;
        }
    EXPECT_EQ(innerWalls, 0) << "every inner wall became a hole";
    EXPECT_GT(holes, 0);
}

}  // namespace
