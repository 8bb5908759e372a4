/*
 * Describes new children as JSON, with languages and preferences nested as records of their own,
 * written in the order the macro lists.
 */
#pragma once
#include <string>
#include <vector>

#include "backend/records/ChildPreference.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/Language.h"

namespace vandoria {

// The new-child form sent at sign-up.
struct ChildDTO {
    int age = 0;
    std::string colorAvatar;
    std::string gender;
    std::string name;
    int coins = 0;
    LanguageDTO primaryLanguage;
    LanguageDTO secondaryLanguage;
    // With no preferences this is written as an empty array, not as null.
    std::vector<ChildPreferenceDTO> childPreferences;
};
VANDORIA_JSON_RECORD(ChildDTO, age, colorAvatar, gender, name, coins, primaryLanguage, secondaryLanguage,
                     childPreferences)

struct ZukaChilds {
    std::vector<ChildDTO> childs;
};
VANDORIA_JSON_RECORD(ZukaChilds, childs)

}  // namespace vandoria
