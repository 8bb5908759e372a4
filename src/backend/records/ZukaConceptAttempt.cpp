/*
 * Builds the report of one played activity and turns its end time into the text form the body
 * carries. A clock time goes through LocalTime to the constructor that takes a calendar time,
 * which formats it with FormatDate, so both ways give the same text.
 */
#include "backend/records/ZukaConceptAttempt.h"

#include <cstdio>

#include "engine/core/Debug.h"

namespace vandoria {

ZukaConceptAttemptDTO::ZukaConceptAttemptDTO(const ZukaChild& child, std::string learningActivitySlug,
                                             std::string languageIsoCode,
                                             std::vector<ZukaConceptAttempt> conceptAttempts, int duration, int coins,
                                             const std::tm& dateTime, bool completed)
    : languageIsoCode(std::move(languageIsoCode)),
      conceptAttempts(std::move(conceptAttempts)),
      duration(duration),
      date(FormatDate(dateTime)),
      learningActivitySlug(std::move(learningActivitySlug)),
      coins(coins),
      completed(completed) {
    // `this->` is needed because the parameter hides the member. The rest of the child keeps its
    // defaults, so name, pets and items are not copied into the report.
    this->child.childId = child.childId;
    engine::Debug::Log("- ZukaConceptAttemptDTO: " + std::to_string(duration));
}

ZukaConceptAttemptDTO::ZukaConceptAttemptDTO(const ZukaChild& child, std::string learningActivitySlug,
                                             std::string languageIsoCode,
                                             std::vector<ZukaConceptAttempt> conceptAttempts, int duration, int coins,
                                             std::chrono::system_clock::time_point dateTime, bool completed)
    : ZukaConceptAttemptDTO(child, std::move(learningActivitySlug), std::move(languageIsoCode),
                            std::move(conceptAttempts), duration, coins, LocalTime(dateTime), completed) {}

std::string ZukaConceptAttemptDTO::FormatDate(const std::tm& t) {
    char buf[64];
    // tm counts years from 1900 and months from 0: tm_year 124, tm_mon 0 and tm_mday 5 give
    // "2024-01-05".
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::tm ZukaConceptAttemptDTO::LocalTime(std::chrono::system_clock::time_point t) {
    // time_t holds whole seconds here, which is all the date text shows.
    std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // The reentrant form writes to our own struct instead of a shared static one, so calls on
    // other threads cannot overwrite it.
    localtime_r(&secs, &local);
    return local;
}

}  // namespace vandoria
