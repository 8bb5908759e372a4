#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRP.h"

#include "engine/math/Random.h"

namespace vandoria {

std::vector<int> PK3_LLK_DRP::GetRandomSelection(int m, int n) {
    std::vector<int> sel;
    n = std::clamp(n, 0, std::max(m, 0));
    for (int i = 0; i < n; ++i) {
        int index = engine::Random::Range(0, m);
        // Every index chosen so far, not only the last one compared: the picks stay different.
        while (std::find(sel.begin(), sel.end(), index) != sel.end()) index = (index + 1) % m;
        sel.push_back(index);
    }
    return sel;
}

}  // namespace vandoria
