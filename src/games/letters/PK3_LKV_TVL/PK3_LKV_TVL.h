#pragma once
#include "games/letters/common/VowelTracingGame.h"

namespace vandoria {

// Vowel tracing, lower case: the five vowels, each word in lower case.
class PK3_LKV_TVL : public VowelTracingGame {
public:
    static constexpr const char* CODE = "PK3_LKV_TVL";
    enum class cards { UAC_HTLL = 0 };
    PK3_LKV_TVL();
};

}  // namespace vandoria
