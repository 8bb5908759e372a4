#pragma once
#include "games/letters/common/VowelPeelingGame.h"

namespace vandoria {

// Vowel peeling, upper case: the five vowels, or in Arabic the six vowel codes of the Arabic
// letter table with their animal words; each word in upper case.
class PK3_LLV_DVU : public VowelPeelingGame {
public:
    static constexpr const char* CODE = "PK3_LLV_DVU";
    enum class cards { UAC_HRLU = 0 };
    PK3_LLV_DVU();
};

}  // namespace vandoria
