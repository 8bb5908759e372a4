#pragma once
// The achievement cards of one activity in the current child's card file (current
// language): loaded into the activity host when the activity is set up, created from the
// card catalogue when missing, and merged back into the file at the end.
#include <string>
#include <vector>

#include "activity/cards/CardInfo.h"

namespace vandoria {

class AchievementCardsFile {
public:
    // Fills the host's cardsUnique, cardsComposed, generalCard and haveComposed from the
    // file "cards_<id>.json" and the catalogue's definitions of `activity`. A first load
    // writes an empty file and creates every defined card. A card of the catalogue missing
    // from the file is created alone: a missing participant of a stored composed card is
    // created as that participant (the composed card and its percentage stay as loaded).
    static void LoadArchievementsCardsData(const std::string& id, const std::string& activity);
    // Creates fresh cards in the host: composed definitions first (with their unique
    // participants), then unique ones.
    static void CreateArchievementsCards(const std::vector<CardInfo>& newCards);
    // Merges the host's cards into the file by id (replacing stored cards of the same id,
    // appending new ones); cards of the file the activity did not load stay untouched.
    // False (logged) without a card file.
    static bool SaveAchievementsCardsData(const std::string& id, const std::string& challenge);
};

}  // namespace vandoria
