/*
 * Checks the JSON form of the stored cards in both directions: ToJsonText is compared as exact
 * text, and TryParseJson is checked field by field and then by writing the result back. The text
 * holds ids, totals and question counters, while percentages, rates and member lists stay out of
 * it.
 */
#include <gtest/gtest.h>

#include "activity/cards/AchievementCardContainer.h"

using namespace vandoria;

namespace {

TEST(AchievementCardJsonTest, NewFileIsEmptyListsOfBothKinds) {
    EXPECT_EQ(ToJsonText(AchievementCardContainer{}), R"({"cards":{"unique":[],"composed":[]}})");
}

TEST(AchievementCardJsonTest, OnlyStoredFieldsAreWrittenBaseFirst) {
    AchievementCardContainer file;
    ACUnique u;
    u.id = "UAC_RLUA";
    u.achievementPercentage = 50.0f;
    u.totalQuestionsCard = 1;
    u.totalAchievementsCard = 1;
    QuestionData q("A");
    q.AddAttempt();
    q.AddAttempt();
    q.AddSuccess();
    q.RefreshCalculations();
    u.questionsCard.push_back(q);
    file.cards.unique.push_back(u);
    ACComposed c("CAC_RCMLU");
    // The members and the percentages get real values here, so their absence from the expected
    // text proves that they are skipped and not just empty.
    c.cardsId = {"UAC_RLUA", "UAC_RLUB"};
    c.achievementPercentage = 25.0f;
    file.cards.composed.push_back(c);

    EXPECT_EQ(ToJsonText(file),
              R"({"cards":{"unique":[{"id":"UAC_RLUA","totalQuestionsCard":1,"totalAchievementsCard":1,)"
              R"("questionsCard":[{"questionConsidered":1,"questionPlayed":"A","attempts":2,"success":1}]}],)"
              R"("composed":[{"id":"CAC_RCMLU"}]}})");
}

TEST(AchievementCardJsonTest, ReadBackKeepsCountersAndStartsThePlayAfresh) {
    // The text carries keys that are not taken over (rte, cardsId, other) and a card with nothing
    // but an id. Such keys must not fail the read, and missing fields take their defaults, which
    // is why UAC_Y is written back with two zeros and an empty list.
    const std::string text =
        R"({"cards":{"unique":[{"id":"UAC_X","totalQuestionsCard":5,"totalAchievementsCard":2,)"
        R"("questionsCard":[{"questionConsidered":0,"questionPlayed":"B","attempts":3,"success":2,"rte":99}]},)"
        R"({"id":"UAC_Y"}],"composed":[{"id":"CAC_Z","cardsId":["UAC_X"]}]},"other":1})";
    AchievementCardContainer file;
    ASSERT_TRUE(TryParseJson(text, file));
    ASSERT_EQ(file.cards.unique.size(), 2u);
    const ACUnique& x = file.cards.unique[0];
    EXPECT_EQ(x.id, "UAC_X");
    EXPECT_EQ(x.totalQuestionsCard, 5);
    EXPECT_EQ(x.totalAchievementsCard, 2);
    ASSERT_EQ(x.questionsCard.size(), 1u);
    const QuestionData& q = x.questionsCard[0];
    EXPECT_EQ(q.questionConsidered, 0);
    EXPECT_EQ(q.questionPlayed, "B");
    EXPECT_EQ(q.attempts, 3);
    EXPECT_EQ(q.success, 2);
    EXPECT_EQ(q.rte, 0.0f) << "rates are recomputed, never read";
    EXPECT_EQ(q.atsObtained, 0);
    EXPECT_EQ(q.scsObtained, 0);
    EXPECT_TRUE(file.cards.unique[1].questionsCard.empty());
    ASSERT_EQ(file.cards.composed.size(), 1u);
    EXPECT_EQ(file.cards.composed[0].id, "CAC_Z");
    EXPECT_TRUE(file.cards.composed[0].cardsId.empty()) << "members come from the catalogue";

    EXPECT_EQ(ToJsonText(file),
              R"({"cards":{"unique":[{"id":"UAC_X","totalQuestionsCard":5,"totalAchievementsCard":2,)"
              R"("questionsCard":[{"questionConsidered":0,"questionPlayed":"B","attempts":3,"success":2}]},)"
              R"({"id":"UAC_Y","totalQuestionsCard":0,"totalAchievementsCard":0,"questionsCard":[]}],)"
              R"("composed":[{"id":"CAC_Z"}]}})");
}

TEST(AchievementCardJsonTest, UnreadableFileLeavesTheRecordUnchanged) {
    AchievementCardContainer file;
    file.cards.composed.emplace_back("CAC_KEEP");
    // In turn: no text, a cut-off object, an id of the wrong type and an array where an object
    // belongs. The wrong type sits deep in the list, where a parser that filled the caller's
    // record as it went could leave it half changed.
    for (const char* text : {"", "{\"cards\":", R"({"cards":{"unique":[{"id":7}]}})", "[1,2]"}) {
        EXPECT_FALSE(TryParseJson(text, file)) << text;
        ASSERT_EQ(file.cards.composed.size(), 1u);
        EXPECT_EQ(file.cards.composed[0].id, "CAC_KEEP");
    }
}

}  // namespace
