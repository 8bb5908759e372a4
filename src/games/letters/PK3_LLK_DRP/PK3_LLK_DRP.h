#pragma once
// The over-and-under game's choice of which of a place's objects are shown (the game itself
// is still to come).
#include <algorithm>
#include <vector>

namespace vandoria {

struct PK3_LLK_DRP {
    // n different indices in [0, m), in draw order: each starts at a random index and moves
    // on by one (back to 0 after m - 1) while it equals one already chosen. n is cut to m.
    static std::vector<int> GetRandomSelection(int m, int n);

    // A new array of the n elements of `a` at GetRandomSelection(size of a, n), in that
    // order; `a` is left as it was.
    template <class T>
    static std::vector<T> GetRandomSubArray(const std::vector<T>& a, int n) {
        std::vector<T> out;
        for (int i : GetRandomSelection(static_cast<int>(a.size()), n)) out.push_back(a[static_cast<size_t>(i)]);
        return out;
    }
};

}  // namespace vandoria
