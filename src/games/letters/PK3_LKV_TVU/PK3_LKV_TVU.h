#pragma once
#include "games/letters/common/VowelTracingGame.h"

namespace vandoria {

// Vowel tracing, upper case: the five vowels, or in Arabic the six vowel codes of the Arabic
// letter table; each word in upper case.
class PK3_LKV_TVU : public VowelTracingGame {
public:
    static constexpr const char* CODE = "PK3_LKV_TVU";
    enum class cards { UAC_HTLU = 0 };
    PK3_LKV_TVU();
};

}  // namespace vandoria
