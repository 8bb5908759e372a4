#pragma once
// The stars of one letter of the letter-monster game: one flag per level, kept in the game's
// star file as {"Items":[{"id":"A","stars":[true,false,false]}, ...]}.
#include <array>
#include <string>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct StarsAcquired {
    std::string id;
    std::array<bool, 3> stars{false, false, false};

    StarsAcquired() = default;
    StarsAcquired(std::string letter, std::array<bool, 3> flags) : id(std::move(letter)), stars(flags) {}
};

VANDORIA_JSON_RECORD(StarsAcquired, id, stars)

}  // namespace vandoria
