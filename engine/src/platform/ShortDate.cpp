/*
 * Writes a calendar date as short text in the order a language expects, and takes today's date
 * from LocalClock.
 */
#include "engine/platform/ShortDate.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Ascii.h"
#include "engine/platform/LocalClock.h"

namespace engine {

std::string ShortDate::Format(const CalendarDate& date, const std::string& language) {
    const std::string lang = Ascii::ToUpper(language);
    char buf[32];
    // March 5, 2024 gives "05/03/2024" for these languages and "3/5/2024" for the others.
    if (lang == "ES" || lang == "PT" || lang == "AR")
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", date.day, date.month, date.year);
    else
        std::snprintf(buf, sizeof buf, "%d/%d/%04d", date.month, date.day, date.year);
    return buf;
}

CalendarDate ShortDate::Today() {
    const LocalDateTime now = LocalClock::Now();
    return {now.year, now.month, now.day};
}

}  // namespace engine
