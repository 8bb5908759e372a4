#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vandoria {

// Letter-to-character table of the letter activities: the vowels (Latin, and the Arabic ones
// keyed by their code text such as "u064E") and the character named after each.
class NuvixCharacterIds {
public:
    // (Re)builds the table.
    void PrepareDictionaryCharactersIDs();
    // The first character name of letter `l`; nullopt when the letter is not in the table.
    std::optional<std::string> GetNuvixCharacterByLetter(const std::string& l) const;

    std::map<std::string, std::vector<std::string>> charactersdIDs;
};

}  // namespace vandoria
