/*
 * Checks the short date text for several language codes and that today's date lies within calendar
 * bounds.
 */
#include "engine/platform/ShortDate.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortDateTest, EachLanguageWritesItsShortPattern) {
    // Month and day differ and both have one digit, so the order and the zero padding show in the
    // text.
    const engine::CalendarDate date{2026, 3, 7};
    struct Case {
        const char* language;
        const char* text;
    };
    // Codes match in either case, and FR gets the month-first form.
    for (const Case& c : {Case{"EN", "3/7/2026"}, Case{"en", "3/7/2026"}, Case{"ES", "07/03/2026"},
                          Case{"pt", "07/03/2026"}, Case{"AR", "07/03/2026"}, Case{"FR", "3/7/2026"}})
        EXPECT_EQ(engine::ShortDate::Format(date, c.language), c.text) << c.language;
}

TEST(ShortDateTest, TodayIsACalendarDay) {
    const engine::CalendarDate today = engine::ShortDate::Today();
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);
}

}  // namespace
