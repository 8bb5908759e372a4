#pragma once
#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/JsonRecord.h"
#include "backend/records/ZukaChild.h"

namespace vandoria {

// One answered question.
struct ZukaConceptAttempt {
    std::string achievementCardSlug;
    std::string conceptSlug;
    bool success = false;

    ZukaConceptAttempt() = default;
    ZukaConceptAttempt(std::string achievementCardSlug, std::string conceptSlug, bool success)
        : achievementCardSlug(std::move(achievementCardSlug)), conceptSlug(std::move(conceptSlug)), success(success) {}
};
VANDORIA_JSON_RECORD(ZukaConceptAttempt, achievementCardSlug, conceptSlug, success)

// The result of one played activity: body of PUT "/attempt" and element of the offline
// attempt queue.
struct ZukaConceptAttemptDTO {
    ZukaChild child;              // only childId is set
    std::string languageIsoCode;  // "ES", "EN", "AR" or "PT"
    std::vector<ZukaConceptAttempt> conceptAttempts;
    int duration = 0;  // seconds
    std::string date;  // local time, "yyyy-MM-dd HH:mm:ss"
    std::string learningActivitySlug;
    int coins = 0;
    bool completed = false;

    ZukaConceptAttemptDTO() = default;
    // Keeps only the child's id; `dateTime` is the local end time of the activity.
    ZukaConceptAttemptDTO(const ZukaChild& child, std::string learningActivitySlug, std::string languageIsoCode,
                          std::vector<ZukaConceptAttempt> conceptAttempts, int duration, int coins,
                          const std::tm& dateTime, bool completed);
    // The same with a clock time, converted to local time.
    ZukaConceptAttemptDTO(const ZukaChild& child, std::string learningActivitySlug, std::string languageIsoCode,
                          std::vector<ZukaConceptAttempt> conceptAttempts, int duration, int coins,
                          std::chrono::system_clock::time_point dateTime, bool completed);

    // "yyyy-MM-dd HH:mm:ss" on a 24-hour clock.
    static std::string FormatDate(const std::tm& dateTime);
    static std::tm LocalTime(std::chrono::system_clock::time_point t);
};
VANDORIA_JSON_RECORD(ZukaConceptAttemptDTO, child, languageIsoCode, conceptAttempts, duration, date,
                     learningActivitySlug, coins, completed)

}  // namespace vandoria
