#pragma once
// The board of one coding level as plain data: a random path that uses every move of the
// level once, never turns straight back and never touches itself but at consecutive cells.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vandoria {

struct CodingRoute {
    // [row][column] cell codes: "1" start, "2" end, "3" cube, "4" narrow, "" no tile. The
    // board is the path's bounding box; "U" is one row up (+z), "R" one column right (+x).
    std::vector<std::vector<std::string>> worldMatrix;
    // The path in walking order (x = column, y = row): the start first, the end last.
    std::vector<engine::Vector2> tilesInstanceSequence;

    static constexpr int ATTEMPTS = 10000;

    // The moves of a level string, split at every blank; empty pieces are kept.
    static std::vector<std::string> SplitMoves(const std::string& route);
    // A move followed by its opposite, or a move other than "U", "D", "L", "R" before the
    // last (only with two moves or more).
    static bool HasReversal(const std::vector<std::string>& moves);
    // One attempt with the moves in this order: the board, or none when the path crosses
    // or touches itself (a move that makes no step always crosses).
    static std::optional<CodingRoute> Lay(const std::vector<std::string>& moves);
    // One round: up to `attempts` attempts, each on a fresh shuffle of the moves (the host
    // shuffle on engine::Random). None when every attempt failed.
    static std::optional<CodingRoute> Generate(std::vector<std::string> moves, int attempts = ATTEMPTS);
};

}  // namespace vandoria
