/*
 * Turns the outcome of a run into a card and a concept name, with levels counted from 0 in Of but
 * from 1 in the names.
 */
#include "games/logic/common/coding/CodingRecord.h"

namespace vandoria {

namespace {
// For 2 levels and "COMPLETED": L1_SEQ_COMPLETED, L2_SEQ_COMPLETED; for 0, an empty list.
std::vector<std::string> Concepts(int levels, const char* what) {
    std::vector<std::string> out;
    for (int i = 1; i <= levels; ++i) out.push_back("L" + std::to_string(i) + "_SEQ_" + what);
    return out;
}
}  // namespace

std::vector<std::string> CodingRecord::CompletedConcepts(int levels) { return Concepts(levels, "COMPLETED"); }
std::vector<std::string> CodingRecord::CorrectedConcepts(int levels) { return Concepts(levels, "CORRECTED"); }

// At level 2 a first fall (errors 1) fails the first card with L3_SEQ_COMPLETED; a win after it
// passes the second with L3_SEQ_CORRECTED.
CodingRecord CodingRecord::Of(bool success, int errors, int level, const std::string& firstCard,
                              const std::string& secondCard) {
    const std::string completed = "L" + std::to_string(level + 1) + "_SEQ_COMPLETED";
    const std::string corrected = "L" + std::to_string(level + 1) + "_SEQ_CORRECTED";
    if (success)
        return errors == 0 ? CodingRecord{firstCard, completed, true} : CodingRecord{secondCard, corrected, true};
    return errors == 1 ? CodingRecord{firstCard, completed, false} : CodingRecord{secondCard, corrected, false};
}

}  // namespace vandoria
