/*
 * Checks that GetAchievement derives the rate and the achieved flag from the counters without
 * changing them, and that AddAttempt and AddSuccess raise the totals and the counters of the
 * current play together.
 */
#include "activity/host/QuestionData.h"

#include <cmath>

#include <gtest/gtest.h>

using vandoria::QuestionData;

namespace {

TEST(QuestionDataTest, RatesAndAchievedFlagFromTheCounters) {
    struct Case {
        int attempts, success;
        float rte;
        int ach;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 0},    // never attempted: rate 0, not a division by zero
        {0, 2, 0.0f, 0},    // successes without attempts still rate 0
        {1, 1, 100.0f, 1},  //
        {2, 1, 50.0f, 1},   // exactly 50 is achieved
        {5, 2, 40.0f, 0},   //
        {1, 3, 100.0f, 1},  // success-only reports: the rate stays at 100
    };
    for (const Case& c : cases) {
        QuestionData q("A");
        q.attempts = c.attempts;
        q.success = c.success;
        // This call also fills in rte, so the rate is read only after it.
        EXPECT_EQ(q.GetAchievement(), c.ach) << c.attempts << "/" << c.success;
        EXPECT_FALSE(std::isnan(q.rte));
        EXPECT_FLOAT_EQ(q.rte, c.rte) << c.attempts << "/" << c.success;
        // Three successes in one attempt give a rate of 100, yet success must still read 3: the
        // cap applies to the rate alone.
        EXPECT_EQ(q.success, c.success) << "the counters stay as reported";
    }
}

TEST(QuestionDataTest, CountersOfThisPlayFollowTheTotals) {
    QuestionData q("UAC_X");
    EXPECT_EQ(q.questionConsidered, 1);
    q.attempts = 4;  // earlier plays
    q.success = 2;
    q.AddAttempt();
    q.AddSuccess();
    q.AddAttempt();
    EXPECT_EQ(q.attempts, 6);
    EXPECT_EQ(q.success, 3);
    EXPECT_EQ(q.atsObtained, 2);
    EXPECT_EQ(q.scsObtained, 1);
}

}  // namespace
