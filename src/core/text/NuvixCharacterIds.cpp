/*
 * Fills a letter table and answers lookups from it; until PrepareDictionaryCharactersIDs has run,
 * lookups find nothing.
 */
#include "core/text/NuvixCharacterIds.h"

namespace vandoria {

void NuvixCharacterIds::PrepareDictionaryCharactersIDs() {
    charactersdIDs = {
        {"A", {"airplane"}},    {"E", {"elephant"}},   {"I", {"island"}},      {"O", {"organ"}},
        {"U", {"unicorn"}},     {"u064E", {"rabbit"}}, {"u0650", {"penguin"}}, {"u064F", {"owl"}},
        {"u0627", {"giraffe"}}, {"u064A", {"wolf"}},   {"u0648", {"rhino"}},
    };
}

std::optional<std::string> NuvixCharacterIds::GetNuvixCharacterByLetter(const std::string& l) const {
    // Keys match exactly, so "A" is found and "a" is not.
    auto it = charactersdIDs.find(l);
    // The empty-list test protects front(), as the map is public and can be changed elsewhere.
    if (it == charactersdIDs.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

}  // namespace vandoria
