#pragma once
// The device's local date and hour, and a clock that tests set: once set, it reads the
// time it was set to (moved on only by Advance) until it follows the device again.
#include <cstdint>
#include <optional>

namespace engine {

// A local date and time of the proleptic Gregorian calendar, to the second.
struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;

    // Seconds since 0001-01-01 00:00:00; months and days out of range are carried over.
    int64_t TotalSeconds() const;
    static LocalDateTime FromTotalSeconds(int64_t seconds);
    LocalDateTime AddSeconds(int64_t seconds) const { return FromTotalSeconds(TotalSeconds() + seconds); }
    bool operator==(const LocalDateTime&) const = default;
};

struct LocalClock {
    // A driven run's start ("YYYY-MM-DDTHH:MM"): the device's clock then runs on from it.
    static constexpr const char* START_VARIABLE = "VANDORIA_LOCAL_TIME";
    // Now on the set clock, or on the device's clock in its local time zone (moved to the
    // START_VARIABLE's time when the environment gives a readable one).
    static LocalDateTime Now();
    // Fixes the clock at `at`.
    static void Set(const LocalDateTime& at);
    // Moves a set clock on (a device clock is not moved).
    static void Advance(int64_t seconds);
    // Back to the device's clock (the environment is read again).
    static void UseDevice();
    static bool isSet();

    struct State {
        std::optional<LocalDateTime> fixed;
        bool startRead = false;
        std::optional<int64_t> deviceOffset;  // seconds from the device to the run's start
    };
    static State& state();
};

}  // namespace engine
