#include "engine/platform/ShortDate.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Ascii.h"

namespace engine {

std::string ShortDate::Format(const CalendarDate& date, const std::string& language) {
    const std::string lang = Ascii::ToUpper(language);
    char buf[32];
    if (lang == "ES" || lang == "PT" || lang == "AR")
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", date.day, date.month, date.year);
    else
        std::snprintf(buf, sizeof buf, "%d/%d/%04d", date.month, date.day, date.year);
    return buf;
}

CalendarDate ShortDate::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
