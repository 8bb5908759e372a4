#pragma once
// One played book of the learning passport: the intelligence, the activity code or story id,
// its completeness and the stars shown. Made by the passport grid, read by the books, the
// travel view and the world's portal travel.
#include <string>

namespace vandoria {

struct PassportHandlerInfo {
    std::string slugInte;     // intelligence key (LIN, MAT, ...)
    std::string slugAct;      // activity code or story id
    float percentage = 0.0f;  // completeness 0-100
    int numStars = 0;         // 0-3

    PassportHandlerInfo() = default;
    PassportHandlerInfo(std::string inte, std::string act, float completeness)
        : slugInte(std::move(inte)), slugAct(std::move(act)), percentage(completeness) {}
};

}  // namespace vandoria
