/*
 * Turns a list of moves into a grid of tile codes, and makes random routes by reordering moves
 * until one can be laid. Generate shuffles, drops orders that HasReversal refuses and passes the
 * rest to Lay, which gives nothing when the path meets itself.
 */
#include "games/logic/common/coding/CodingRoute.h"

#include <algorithm>

#include "engine/core/Ascii.h"
#include "engine/math/Random.h"

#include "activity/host/ActivityManager.h"

namespace vandoria {

namespace {

// The step of a move, in (row, column); none for any other text.
void Step(const std::string& move, int& row, int& column) {
    const std::string m = engine::Ascii::ToUpper(move);
    if (m == "U")
        ++row;
    else if (m == "D")
        --row;
    else if (m == "R")
        ++column;
    else if (m == "L")
        --column;
}

bool Opposite(const std::string& a, const std::string& b) {
    return (a == "U" && b == "D") || (a == "D" && b == "U") || (a == "L" && b == "R") || (a == "R" && b == "L");
}

bool IsMove(const std::string& m) { return m == "U" || m == "D" || m == "L" || m == "R"; }

}  // namespace

// Every single space splits, so two in a row give an empty move between them, and an empty route
// gives one empty move rather than none.
std::vector<std::string> CodingRoute::SplitMoves(const std::string& route) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = route.find(' ', from);
        if (at == std::string::npos) {
            out.push_back(route.substr(from));
            return out;
        }
        out.push_back(route.substr(from, at - from));
        from = at + 1;
    }
}

// A step straight back would land on the tile just left, so such an order is dropped before Lay
// does its work. Text that is not an upper-case move letter counts as a reversal here too.
bool CodingRoute::HasReversal(const std::vector<std::string>& moves) {
    if (moves.size() < 2) return false;
    for (size_t i = 0; i + 1 < moves.size(); ++i)
        if (!IsMove(moves[i]) || Opposite(moves[i], moves[i + 1])) return true;
    return false;
}

// The first pass only measures; the second places the tiles, shifted so that no index is negative.
// For D, R the rows run from -1 to 0, so the start goes to row 1, the next tile to row 0 and the
// end to row 0, column 1.
std::optional<CodingRoute> CodingRoute::Lay(const std::vector<std::string>& moves) {
    // The bounding box over the start and every position reached.
    int row = 0, column = 0, minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;
    for (const std::string& m : moves) {
        Step(m, row, column);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
        minColumn = std::min(minColumn, column);
        maxColumn = std::max(maxColumn, column);
    }
    const int rows = maxRow - minRow + 1, columns = maxColumn - minColumn + 1;
    CodingRoute out;
    out.worldMatrix.assign(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns)));
    auto cell = [&](int r, int c) -> std::string& {
        return out.worldMatrix[static_cast<size_t>(r)][static_cast<size_t>(c)];
    };
    auto add = [&](int r, int c, const char* code) {
        cell(r, c) = code;
        // The position is stored as x = column, y = row, the reverse of the matrix's index order.
        out.tilesInstanceSequence.emplace_back(static_cast<float>(c), static_cast<float>(r));
    };
    row = -minRow;
    column = -minColumn;
    add(row, column, "1");
    for (size_t k = 0; k < moves.size(); ++k) {
        Step(moves[k], row, column);
        // A move with no step ends here as well, since its cell is already taken.
        if (!cell(row, column).empty()) return std::nullopt;  // crosses itself
        int touching = 0;
        if (row + 1 < rows) touching += !cell(row + 1, column).empty();
        if (row > 0) touching += !cell(row - 1, column).empty();
        if (column + 1 < columns) touching += !cell(row, column + 1).empty();
        if (column > 0) touching += !cell(row, column - 1).empty();
        // The tile just left always counts as one neighbour; a second means contact. In U, R, D
        // the last tile touches both the one above it and the start, so the route is refused.
        if (touching > 1) return std::nullopt;  // runs alongside an earlier part
        add(row, column, k + 1 == moves.size() ? "2" : (engine::Random::Range(0, 2) == 0 ? "3" : "4"));
    }
    return out;
}

// Works on its own copy of the moves. Nothing is returned when no attempt fits, so a caller must
// be ready for an empty result.
std::optional<CodingRoute> CodingRoute::Generate(std::vector<std::string> moves, int attempts) {
    for (int i = 0; i < attempts; ++i) {
        ActivityManager::DisorderOptions(moves);
        if (HasReversal(moves)) continue;
        if (auto laid = Lay(moves)) return laid;
    }
    return std::nullopt;
}

}  // namespace vandoria
