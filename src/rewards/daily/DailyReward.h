#pragma once
// One reward of the seven-day calendar and the list it is stored in: the catalogue
// "DailyRewards/rewards" and each child's drawn cycle share this format.
#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct DailyReward {
    std::string id;         // "coins", else the name of a back-end catalogue entry
    int amount = 0;         // coins paid by a "coins" reward
    int quantity = 0;       // shown on the card after "+"
    std::vector<int> days;  // calendar days (1 to 7) it may be drawn for
    bool claimed = false;
};
VANDORIA_JSON_RECORD(DailyReward, id, amount, quantity, days, claimed)

struct DailyRewardList {
    std::vector<DailyReward> rewards;
};
VANDORIA_JSON_RECORD(DailyRewardList, rewards)

}  // namespace vandoria
