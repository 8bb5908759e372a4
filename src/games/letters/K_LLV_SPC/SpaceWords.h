#pragma once
// The space game's word keys, four levels per language.
#include <array>
#include <string>
#include <vector>

#include "core/text/LanguageCode.h"

namespace vandoria {

struct SpaceWords {
    using Levels = std::array<std::vector<std::string>, 4>;
    // The keys of each level in table order; "nnandu" stands in level 1 of every language
    // but Arabic (only Spanish plays it).
    static Levels For(LANGUAGE lang);
};

}  // namespace vandoria
