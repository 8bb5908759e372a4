/*
 * Answers the local date and time, either from a fixed value or from the device clock, which an
 * environment variable can shift to another start. Calendar arithmetic goes through one count of
 * seconds since 0001-01-01: fields are turned into seconds, moved, and turned back. The fixed
 * value, the shift and the note that the variable was read share one state.
 */
#include "engine/platform/LocalClock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
// Days from 0001-01-01 to the civil date (H. Hinnant's days-from-civil, shifted to year 1).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years begin in March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01 the shifted year is 0 and doy is (153 * 10 + 2) / 5 = 306, so subtracting 306
    // gives 0.
    return era * 146097 + doe - 306;  // 0 on 0001-01-01
}
// The inverse of DaysFromCivil, by the same March-based years: day 0 becomes 306, then mp 10,
// which is January 1 of year 1.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
// Plain division rounds toward zero; this rounds down, so -1 / 12 gives -1 and remainders stay
// non-negative for a positive divisor.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t LocalDateTime::TotalSeconds() const {
    // Months out of range carry into years first, so day 0 of March is the last of February.
    const int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
    // Month 14 of 2024 gives 24301 months, hence year 2025 and month 2.
    const int64_t y = FloorDiv(months, 12), m = months - y * 12 + 1;
    // Days are added to the first of the month, so April 31 becomes May 1.
    const int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

LocalDateTime LocalDateTime::FromTotalSeconds(int64_t seconds) {
    LocalDateTime t;
    // Rounding down keeps rest within 0 to 86399: second -1 is 23:59:59 of the day before.
    const int64_t days = FloorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    rest %= 3600;
    t.minute = static_cast<int>(rest / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

LocalClock::State& LocalClock::state() { return StaticReset::Of<State>(); }

namespace {
// "YYYY-MM-DDTHH:MM" within the calendar's ranges, or none.
std::optional<LocalDateTime> ParseStart(const char* text) {
    if (!text) return std::nullopt;
    LocalDateTime t;
    char tail = 0;
    // The extra %c catches anything after the minutes: a sixth match means trailing text, and the
    // value is refused.
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &tail) != 5)
        return std::nullopt;
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 ||
        t.hour > 23 || t.minute < 0 || t.minute > 59)
        return std::nullopt;
    return t;
}
}  // namespace

LocalDateTime LocalClock::Now() {
    State& s = state();
    if (s.fixed) return *s.fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const LocalDateTime device{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour,        local.tm_min,     local.tm_sec};
    if (!s.startRead) {
        // Marked before parsing, so a missing or malformed value is not looked up on every call.
        // The shift is measured once and then kept: a start of 08:00 read at 10:00 gives -7200
        // seconds, and time runs on from there.
        s.startRead = true;
        if (const auto start = ParseStart(std::getenv(START_VARIABLE)))
            s.deviceOffset = start->TotalSeconds() - device.TotalSeconds();
    }
    return s.deviceOffset ? device.AddSeconds(*s.deviceOffset) : device;
}

void LocalClock::Set(const LocalDateTime& at) { state().fixed = at; }

// Moves a fixed time only; while the device clock is in use this does nothing.
void LocalClock::Advance(int64_t seconds) {
    if (state().fixed) state().fixed = state().fixed->AddSeconds(seconds);
}

void LocalClock::UseDevice() {
    state().fixed.reset();
    // The next Now reads the variable again and measures a new shift, so time starts over from the
    // given start.
    state().startRead = false;
    state().deviceOffset.reset();
}

bool LocalClock::isSet() { return state().fixed.has_value(); }

}  // namespace engine
