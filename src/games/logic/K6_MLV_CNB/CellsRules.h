#pragma once
// The number cells' rules as plain functions: the targets of a play, the cells spawned for
// a target, the check that keeps the target reachable and the colour of each number.
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace vandoria {

struct CellsRules {
    // The four levels of candidate targets.
    static std::vector<std::vector<int>> Levels() { return {{2, 3}, {4, 5, 6}, {7, 8}, {9, 10}}; }
    // Every level shuffled (MathUtils::Shuffle), and in level 0 the 2 swapped to the front.
    static void ShuffleLevels(std::vector<std::vector<int>>& levels);
    // The numbers of the cells that sum to n, each drawn from 1 to rmax and capped at what
    // is left.
    static std::vector<int> SpawnNumbers(int n, int rmax);
    // The cells spawned for a target in a level: those summing to it (1 to level + 1) and
    // the extra ones summing to the level (1 to min(target - 1, level + 1)).
    static std::vector<int> TargetCells(int target, int levelId);

    // What AmountCheck spawns so the live cells can still make the target: none when some
    // cell is above the target (the error case, *error set) or when the largest cell and
    // the smallest ones in order reach it; else the sum still missing.
    static std::optional<int> AmountCheck(std::vector<int> numbers, int target, bool* error = nullptr);

    // The sprite colour of a number; none for numbers that keep the template's (1).
    static std::optional<engine::Color> ColorOf(int number);
};

}  // namespace vandoria
