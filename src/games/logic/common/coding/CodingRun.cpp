/*
 * Plays a program over a board without a scene: Judge turns each block id into a step with StepOf,
 * adds it to the current cell and looks up the code there. An empty cell, or one off the board,
 * ends the run as a fall; code "2" wins.
 */
#include "games/logic/common/coding/CodingRun.h"

namespace vandoria {

using engine::Vector2;

bool CodingRun::StepOf(const std::string& id, Vector2& step) {
    if (id == "MOVE_UP")
        step = Vector2(0, 1);
    else if (id == "MOVE_DOWN")
        step = Vector2(0, -1);
    else if (id == "MOVE_RIGHT")
        step = Vector2(1, 0);
    else if (id == "MOVE_LEFT")
        step = Vector2(-1, 0);
    else
        return false;
    return true;
}

CodingRun CodingRun::Judge(const std::vector<std::vector<std::string>>& worldMatrix, const std::vector<Vector2>& path,
                           const std::vector<std::string>& program) {
    CodingRun run;
    // Without a start cell nothing is played: the result stays Short with blockIndex -1 and empty
    // lists.
    if (path.empty()) return run;
    Vector2 at = path.front();
    for (size_t i = 0; i < program.size(); ++i) {
        Vector2 step;
        if (!StepOf(program[i], step)) {
            run.skipped.push_back(static_cast<int>(i));
            continue;
        }
        at = at + step;
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        // The row is tested before its width is read, so y = -1 never indexes the matrix.
        const bool onBoard = y >= 0 && y < static_cast<int>(worldMatrix.size()) && x >= 0 &&
                             x < static_cast<int>(worldMatrix[static_cast<size_t>(y)].size());
        const std::string code = onBoard ? worldMatrix[static_cast<size_t>(y)][static_cast<size_t>(x)] : "";
        if (code.empty()) {
            run.end = End::Fall;
            run.blockIndex = static_cast<int>(i);
            return run;
        }
        run.successMarks.push_back(static_cast<int>(i));
        if (code == "2") {
            run.end = End::Portal;
            run.blockIndex = static_cast<int>(i);
            return run;
        }
    }
    return run;
}

}  // namespace vandoria
