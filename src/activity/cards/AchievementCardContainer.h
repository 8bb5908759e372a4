#pragma once
#include <vector>

#include "activity/cards/ACComposed.h"
#include "activity/cards/ACUnique.h"
#include "backend/records/JsonRecord.h"

namespace vandoria {

// The cards of a child's card file, by kind.
struct AchievementeCardTypes {
    std::vector<ACUnique> unique;
    std::vector<ACComposed> composed;
};
VANDORIA_JSON_RECORD(AchievementeCardTypes, unique, composed)

// The root of a card file (one per child and language, every activity's cards); a new
// file is {"cards":{"unique":[],"composed":[]}}.
struct AchievementCardContainer {
    AchievementeCardTypes cards;
};
VANDORIA_JSON_RECORD(AchievementCardContainer, cards)

}  // namespace vandoria
