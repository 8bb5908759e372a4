/*
 * Tests date arithmetic on plain values first, then the shared static clock that Now() reads. That
 * clock has three sources: the device, a fixed time given by Set(), and a device clock shifted by
 * an environment variable. There is no fixture to reset it, so each test that touches the clock
 * must end with UseDevice().
 */
#include "engine/platform/LocalClock.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/ShortDate.h"

namespace {

using engine::LocalClock;
using engine::LocalDateTime;

TEST(LocalClockTest, SecondsCountFromYearOneAndCarryAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ((LocalDateTime{1, 1, 1, 0, 0, 0}).TotalSeconds(), 0);
    struct Case {
        LocalDateTime from;
        int64_t add;
        LocalDateTime to;
    } cases[] = {
        {{2026, 12, 31, 23, 59, 30}, 45, {2027, 1, 1, 0, 0, 15}},
        {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},  // leap year
        {{2100, 2, 28, 12, 0, 0}, 86400, {2100, 3, 1, 12, 0, 0}},   // not one
        {{2000, 2, 28, 0, 0, 0}, 86400, {2000, 2, 29, 0, 0, 0}},    // every 400 years
        {{2026, 3, 1, 0, 10, 0}, -1200, {2026, 2, 28, 23, 50, 0}},
        {{2026, 5, 4, 10, 0, 0}, 1800, {2026, 5, 4, 10, 30, 0}},
    };
    // One row serves three checks: adding the seconds, the difference of the two totals, and the
    // way back from a total to its fields.
    for (const Case& c : cases) {
        // Year and month make one number for the trace, so a failure in December 2026 shows
        // 202612.
        SCOPED_TRACE(c.from.year * 100 + c.from.month);
        EXPECT_EQ(c.from.AddSeconds(c.add), c.to);
        EXPECT_EQ(c.to.TotalSeconds() - c.from.TotalSeconds(), c.add);
        EXPECT_EQ(LocalDateTime::FromTotalSeconds(c.to.TotalSeconds()), c.to);
    }
    // Out-of-range fields carry: month 13 is January of the next year, day 0 the last day before.
    EXPECT_EQ((LocalDateTime{2026, 13, 1}).TotalSeconds(), (LocalDateTime{2027, 1, 1}).TotalSeconds());
    // 2026 is no leap year, so the day before 1 March is 28 February.
    EXPECT_EQ((LocalDateTime{2026, 3, 0}).TotalSeconds(), (LocalDateTime{2026, 2, 28}).TotalSeconds());
}

TEST(LocalClockTest, ASetClockStandsStillMovesOnlyByAdvanceAndGivesBackTheDevice) {
    EXPECT_FALSE(LocalClock::isSet());
    const LocalDateTime device = LocalClock::Now();
    EXPECT_GE(device.year, 2024);
    EXPECT_LE(device.hour, 23);
    LocalClock::Advance(3600);  // a device clock is not moved
    EXPECT_FALSE(LocalClock::isSet());

    LocalClock::Set({2026, 4, 5, 23, 30, 0});
    EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2026, 4, 5, 23, 30, 0}));
    // 23:30 plus 1800 seconds is midnight, so the day must carry from the 5th to the 6th.
    LocalClock::Advance(1800);
    EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2026, 4, 6, 0, 0, 0}));
    EXPECT_EQ(engine::ShortDate::Today().day, 6) << "today reads the same clock";
    LocalClock::UseDevice();
    EXPECT_FALSE(LocalClock::isSet());
    EXPECT_GE(LocalClock::Now().year, 2024);
}

TEST(LocalClockTest, ADrivenRunsStartMovesTheDeviceClockAndAnUnreadableOneIsIgnored) {
    struct Case {
        const char* start;
        bool moved;
    } cases[] = {{"2026-05-04T12:00", true}, {"2026-13-04T12:00", false}, {"noon", false}, {"2026-05-04T25:00", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ::setenv(LocalClock::START_VARIABLE, c.start, 1);
        // The variable is already in place here, so Now() below is read with this case's start.
        LocalClock::UseDevice();
        const LocalDateTime now = LocalClock::Now();
        if (c.moved) {
            EXPECT_EQ(now.year, 2026);
            EXPECT_EQ(now.month, 5);
            EXPECT_EQ(now.day, 4);
            EXPECT_EQ(now.hour, 12);
            // The moved clock keeps running, so the minute may have turned since the start.
            EXPECT_LE(now.minute, 1);
        } else {
            EXPECT_GE(now.year, 2024) << "the device's own";
        }
    }
    ::unsetenv(LocalClock::START_VARIABLE);
    // Goes back to the device once the variable is gone, so later tests don't inherit a moved
    // clock.
    LocalClock::UseDevice();
}

}  // namespace
