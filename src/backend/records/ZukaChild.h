#pragma once
#include <string>
#include <vector>

#include "backend/records/ChildPreference.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/Language.h"
#include "backend/records/ZukaItem.h"
#include "backend/records/ZukaPet.h"

namespace vandoria {

// One child of the account.
struct ZukaChild {
    int childId = 0;  // 0 until the back end has created the child
    int age = 0;
    std::string colorAvatar;  // RRGGBB, without "#"
    std::string gender;
    std::string name;
    int coins = 0;
    Language primaryLanguage;
    Language secondaryLanguage;
    std::vector<ChildPreference> childPreferences;
    std::vector<ZukaPet> pets;
    std::vector<ZukaItem> items;

    // The text before the first blank of `name`, or the whole name when it has none.
    std::string GetFirtsName() const;
};
VANDORIA_JSON_RECORD(ZukaChild, childId, age, colorAvatar, gender, name, coins, primaryLanguage, secondaryLanguage,
                     childPreferences, pets, items)

}  // namespace vandoria
