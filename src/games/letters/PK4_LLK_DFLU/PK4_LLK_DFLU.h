#pragma once
// Letter filling, upper case: six capitals (in Arabic, letter codes) drawn from four groups of
// the language, 2, 2, 1 and 1 of them, each filled with seeds, a stick, a leaf and, from the
// third letter on, a paint brush.
#include <array>

#include "games/letters/common/LetterFillingGame.h"

namespace vandoria {

class PK4_LLK_DFLU : public LetterFillingGame {
public:
    static constexpr const char* CODE = "PK4_LLK_DFLU";
    enum class cards { UAC_RLU = 0 };
    static constexpr std::array<int, 4> OPTIONS_BY_LVL{2, 2, 1, 1};

    // The Spanish and English groups.
    PK4_LLK_DFLU();
    // Called when created: the Arabic groups, then the shared creation step.
    void Awake() override;
};

}  // namespace vandoria
