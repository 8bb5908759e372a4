#pragma once
// What a program does on a board, block by block, as the run on the scene plays it out:
// each move walks one cell; entering a tile marks the block a success, entering the end
// tile wins (the blocks left are not run), a step off the tiles is a fall. A block that is
// not one of the four moves (the repeat block) makes no move and the run goes on.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vandoria {

struct CodingRun {
    enum class End { Portal, Fall, Short };
    End end = End::Short;
    int blockIndex = -1;            // the block running when the run ended (portal or fall)
    std::vector<int> successMarks;  // the blocks whose move entered a tile, in order
    std::vector<int> skipped;       // blocks that were not moves

    // The step of a block on the board (x column, y row): "MOVE_UP" one row up (+z)...;
    // false for any other id.
    static bool StepOf(const std::string& id, engine::Vector2& step);
    // Plays `program` (block ids) from the start of `path` over `worldMatrix`.
    static CodingRun Judge(const std::vector<std::vector<std::string>>& worldMatrix,
                           const std::vector<engine::Vector2>& path, const std::vector<std::string>& program);
};

}  // namespace vandoria
