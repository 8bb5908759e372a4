#pragma once
#include <string>
#include <utility>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// An achievement card of a child: its id (first letter U for unique cards, C for
// composed ones) and its percentage, 0 to 100, which the card file does not keep.
struct AchievementCard {
    std::string id;
    float achievementPercentage = 0.0f;  // not stored

    AchievementCard() = default;
    explicit AchievementCard(std::string id) : id(std::move(id)) {}
};
VANDORIA_JSON_RECORD(AchievementCard, id)

}  // namespace vandoria
