// How a program ends on a board: at the portal (blocks after it not run), by a fall, or
// short of the portal; a block that is no move is passed over.
#include "games/logic/common/coding/CodingRun.h"

#include <gtest/gtest.h>

#include "games/logic/common/coding/CodingRoute.h"
#include "support/EngineFixture.h"

namespace {

using vandoria::CodingRoute;
using vandoria::CodingRun;

class CodingRunTest : public testsupport::EngineTest {};

TEST_F(CodingRunTest, TheProgramEndsAtThePortalByAFallOrShort) {
    // The path right, right, up: start at column 0, end at column 2 one row up.
    const auto board = CodingRoute::Lay({"R", "R", "U"});
    ASSERT_TRUE(board);
    const std::string R = "MOVE_RIGHT", U = "MOVE_UP", D = "MOVE_DOWN", L = "MOVE_LEFT", REPEAT = "REPEAT";
    struct Case {
        const char* what;
        std::vector<std::string> program;
        CodingRun::End end;
        int block;
        std::vector<int> marks;
    } cases[] = {
        {"the exact program", {R, R, U}, CodingRun::End::Portal, 2, {0, 1, 2}},
        {"extra blocks after the portal are not run", {R, R, U, L, D}, CodingRun::End::Portal, 2, {0, 1, 2}},
        {"off the path at the first block", {U, R, R}, CodingRun::End::Fall, 0, {}},
        {"off the board at the first block", {L}, CodingRun::End::Fall, 0, {}},
        {"off the path after two tiles", {R, R, R}, CodingRun::End::Fall, 2, {0, 1}},
        {"one move short", {R, R}, CodingRun::End::Short, -1, {0, 1}},
        {"an empty bar", {}, CodingRun::End::Short, -1, {}},
        {"a repeat block is passed over", {R, REPEAT, R, U}, CodingRun::End::Portal, 3, {0, 2, 3}},
        {"a program of repeat blocks only", {REPEAT, REPEAT}, CodingRun::End::Short, -1, {}},
    };
    for (const Case& c : cases) {
        const CodingRun run = CodingRun::Judge(board->worldMatrix, board->tilesInstanceSequence, c.program);
        EXPECT_EQ(run.end, c.end) << c.what;
        EXPECT_EQ(run.blockIndex, c.block) << c.what;
        EXPECT_EQ(run.successMarks, c.marks) << c.what;
    }
    const CodingRun repeat = CodingRun::Judge(board->worldMatrix, board->tilesInstanceSequence, {R, REPEAT, R, U});
    EXPECT_EQ(repeat.skipped, (std::vector<int>{1}));
}

}  // namespace
