#pragma once
// Letter filling, lower case: eight letters, two from each of four groups (Arabic plays the
// Latin letters too), from built-in resources only, its tray part of the scene. A wrong drop
// is not reported; a filled letter is reported as a card question only, with no attempt.
#include "games/letters/common/LetterFillingGame.h"

namespace vandoria {

class PK4_LLK_DFLL : public LetterFillingGame {
public:
    static constexpr const char* CODE = "PK4_LLK_DFLL";
    enum class cards { UAC_RLU = 0 };
    static constexpr int OPTIONS_BY_LVS = 2;

    PK4_LLK_DFLL();
};

}  // namespace vandoria
