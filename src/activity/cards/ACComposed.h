#pragma once
#include <string>
#include <utility>
#include <vector>

#include "activity/cards/AchievementCard.h"

namespace vandoria {

// A composed card: the mean of its member cards. Its member ids are rebuilt from the
// card catalogue each time an activity is set up, so the card file keeps only its id.
struct ACComposed : AchievementCard {
    std::vector<std::string> cardsId;  // not stored; unique (U...) or composed (C...) ids

    // An empty card (id ""), as read from the card file.
    ACComposed() = default;
    // A new card with no members yet.
    explicit ACComposed(std::string id) : AchievementCard(std::move(id)) {}

    // Recomputes every composed card of the activity host: the sum of the members'
    // percentages over the number of member ids, each composed member recomputed before
    // the cards holding it whatever the list order; a member the host lacks adds nothing
    // but still counts. Nothing without a host.
    static void ProcessComposedAchievementPercentage();
};
VANDORIA_JSON_RECORD(ACComposed, id)

}  // namespace vandoria
