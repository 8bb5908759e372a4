// What the sequence puzzles record per run: level 1 won at once, level 3 won after two
// falls, and the coins of won and failed runs.
#include "games/logic/common/coding/CodingRecord.h"

#include <gtest/gtest.h>

namespace {

using vandoria::CodingCoins;
using vandoria::CodingRecord;

// Declared outside vandoria, so argument-dependent lookup from inside EXPECT_EQ would not find it;
// the cases below therefore compare with == inside EXPECT_TRUE.
bool operator==(const CodingRecord& a, const CodingRecord& b) {
    return a.card == b.card && a.conceptSlug == b.conceptSlug && a.correct == b.correct;
}

// The error count already includes the fall being recorded, so a fall with errors = 1 still takes
// the first card, while a win with errors = 1 takes the second. Levels count from zero: level 2
// gives an L3 slug.
TEST(CodingRecordTest, RunsRecordTheFirstCardUntilTheFirstFall) {
    struct Case {
        const char* what;
        bool success;
        int errors, level;
        CodingRecord record;
    } cases[] = {
        {"level 1 won at the first run", true, 0, 0, {"UAC_RPSBPI", "L1_SEQ_COMPLETED", true}},
        {"level 3, first fall", false, 1, 2, {"UAC_RPSBPI", "L3_SEQ_COMPLETED", false}},
        {"level 3, second fall", false, 2, 2, {"UAC_CRPSB", "L3_SEQ_CORRECTED", false}},
        {"level 3 won after two falls", true, 2, 2, {"UAC_CRPSB", "L3_SEQ_CORRECTED", true}},
        {"level 5 won after one fall", true, 1, 4, {"UAC_CRPSB", "L5_SEQ_CORRECTED", true}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(CodingRecord::Of(c.success, c.errors, c.level, "UAC_RPSBPI", "UAC_CRPSB") == c.record) << c.what;
    EXPECT_EQ(CodingRecord::CompletedConcepts(5).front(), "L1_SEQ_COMPLETED");
    EXPECT_EQ(CodingRecord::CorrectedConcepts(5).back(), "L5_SEQ_CORRECTED");
}

// The fall drops the three coins, so the next win pays 0. A win also resets the count, which keeps
// the same coins from being paid twice.
TEST(CodingRecordTest, CoinsAreOnlyPaidForWonRuns) {
    CodingCoins coins;
    coins.coinsAcquired = 3;
    coins.Fall();
    EXPECT_EQ(coins.Win(), 0) << "coins of a failed run are lost";
    coins.coinsAcquired = 3;
    EXPECT_EQ(coins.Win(), 3);
    EXPECT_EQ(coins.coinsAcquired, 0);
}

}  // namespace
