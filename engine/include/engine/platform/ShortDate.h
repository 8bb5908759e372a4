#pragma once
// A date in the short pattern of a language's usual culture: "M/d/yyyy" in English,
// "dd/MM/yyyy" in Spanish, Portuguese and Arabic (Gregorian), the English pattern for any
// other language code.
#include <string>

namespace engine {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
};

namespace ShortDate {
// `language` is a two-letter code in either case ("EN", "es").
std::string Format(const CalendarDate& date, const std::string& language);
// Today on the local clock (engine/platform/LocalClock.h).
CalendarDate Today();
}  // namespace ShortDate

}  // namespace engine
