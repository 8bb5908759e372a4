/*
 * Holds the number rules of a game in which cells are combined to reach a target: the order of the
 * levels' numbers, the cells to spawn, the amount still needed and the colour of a number. The
 * functions keep no state between calls.
 */
#include "games/logic/K6_MLV_CNB/CellsRules.h"

#include <algorithm>

#include "engine/math/Random.h"

#include "util/math/MathUtils.h"

namespace vandoria {

void CellsRules::ShuffleLevels(std::vector<std::vector<int>>& levels) {
    for (auto& level : levels) MathUtils::Shuffle(level);
    if (levels.empty()) return;
    auto& first = levels.front();
    auto two = std::find(first.begin(), first.end(), 2);
    // Brings a 2 to the front of the first level; without a 2 the shuffled order stands.
    if (two != first.end()) std::iter_swap(first.begin(), two);
}

std::vector<int> CellsRules::SpawnNumbers(int n, int rmax) {
    std::vector<int> out;
    while (n > 0) {
        // Capping at the remainder makes the pieces add up to exactly n: with 5 left, a draw of 3
        // leaves 2, and a second 3 is cut to 2.
        const int number = std::min(engine::Random::Range(1, std::max(rmax, 1) + 1), n);
        out.push_back(number);
        n -= number;
    }
    return out;
}

std::vector<int> CellsRules::TargetCells(int target, int levelId) {
    std::vector<int> out = SpawnNumbers(target, levelId + 1);
    // The extras add up to levelId, so target 5 at level 2 yields cells worth 7 in total.
    const std::vector<int> extra = SpawnNumbers(levelId, std::min(target - 1, levelId + 1));
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

// Adds the smallest numbers to the largest while the target is not passed, and returns what is
// missing: {1, 3} with target 6 makes 4 and returns 2. No value means either that the target was
// reached or, with error set, that one number exceeds it. The list is a copy, so sorting leaves
// the caller's order alone.
std::optional<int> CellsRules::AmountCheck(std::vector<int> numbers, int target, bool* error) {
    if (error) *error = false;
    for (int n : numbers)
        if (n > target) {
            if (error) *error = true;
            return std::nullopt;
        }
    std::sort(numbers.begin(), numbers.end());
    int a = 0;
    if (!numbers.empty()) {
        a = numbers.back();
        numbers.pop_back();
    }
    for (int n : numbers) {
        const int b = a + n;
        if (b > target) break;
        if (b == target) return std::nullopt;
        a = b;
    }
    if (a == target) return std::nullopt;
    return target - a;
}

// Numbers outside 2 to 10 have no colour, so the caller must handle the empty result.
std::optional<engine::Color> CellsRules::ColorOf(int number) {
    auto rgba = [](int r, int g, int b, int a) {
        return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    };
    switch (number) {
        case 2:
        case 9: return rgba(255, 75, 161, 255);
        case 3:
        case 10: return rgba(22, 186, 30, 255);
        case 4: return rgba(0, 196, 204, 255);
        case 5: return rgba(198, 153, 0, 255);
        case 6: return rgba(220, 100, 30, 255);
        case 7: return rgba(255, 69, 30, 117);
        case 8: return rgba(10, 230, 250, 255);
    }
    return std::nullopt;
}

}  // namespace vandoria
