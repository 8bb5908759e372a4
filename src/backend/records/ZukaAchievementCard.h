#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// An achievement card as the back end describes it. The parent card is absent (written
// as null) for a top-level card.
struct ZukaAchievementCard {
    std::shared_ptr<ZukaAchievementCard> parentAchievementCard;
    std::int64_t achievementCardId = 0;
    bool achievementIndicator = false;
    float completeness = 0.0f;
    std::string name;
    float performance = 0.0f;
    std::string slug;
    std::string status;

    ZukaAchievementCard() = default;
    ZukaAchievementCard(std::shared_ptr<ZukaAchievementCard> parentAchievementCard, std::int64_t achievementCardId,
                        bool achievementIndicator, float completeness, std::string name, float performance,
                        std::string slug, std::string status)
        : parentAchievementCard(std::move(parentAchievementCard)),
          achievementCardId(achievementCardId),
          achievementIndicator(achievementIndicator),
          completeness(completeness),
          name(std::move(name)),
          performance(performance),
          slug(std::move(slug)),
          status(std::move(status)) {}
};
VANDORIA_JSON_RECORD(ZukaAchievementCard, parentAchievementCard, achievementCardId, achievementIndicator, completeness,
                     name, performance, slug, status)

// A concept of the back end and the card it counts for.
struct ZukaConcept {
    ZukaAchievementCard achievementCard;
    std::int64_t conceptId = 0;
    std::string name;

    ZukaConcept() = default;
    ZukaConcept(ZukaAchievementCard achievementCard, std::int64_t conceptId, std::string name)
        : achievementCard(std::move(achievementCard)), conceptId(conceptId), name(std::move(name)) {}
};
VANDORIA_JSON_RECORD(ZukaConcept, achievementCard, conceptId, name)

}  // namespace vandoria
