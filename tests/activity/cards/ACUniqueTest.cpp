/*
 * Checks how a unique card turns its questions' counters into one percentage, with the rule chosen
 * by totalQuestionsCard: up to one question, two to four, or five and more. A table of cases
 * drives one parameterised test, which builds the card, refreshes each question's rates and then
 * processes the card. A separate test checks the log lines for questions left out.
 */
#include "activity/cards/ACUnique.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

using vandoria::ACUnique;
using vandoria::QuestionData;

namespace {

struct Question {
    int considered, attempts, success;
};

struct PercentageCase {
    const char* name;
    int totalQuestions;
    std::vector<Question> questions;
    float percentage;
    int totalAchievements;  // as counted; -1: left as it was
};

class ACUniquePercentageTest : public ::testing::TestWithParam<PercentageCase> {};

TEST_P(ACUniquePercentageTest, FollowsTheQuestionCountRule) {
    const PercentageCase& c = GetParam();
    ACUnique card;
    card.id = "UAC_TEST";
    card.totalQuestionsCard = c.totalQuestions;
    // 7 is a marker that no case expects as a count, so the check below can tell a total that was
    // left alone from one that was set to 0.
    card.totalAchievementsCard = 7;
    for (const Question& q : c.questions) {
        QuestionData d("Q" + std::to_string(card.questionsCard.size()));
        d.questionConsidered = q.considered;
        d.attempts = q.attempts;
        d.success = q.success;
        // The percentage is built from the rates, which this call derives from the counters, so it
        // must follow the three assignments and come before the copy into the card.
        d.RefreshCalculations();
        card.questionsCard.push_back(d);
    }
    card.ProcessUniqueAchievementPercentage();
    EXPECT_FALSE(std::isnan(card.achievementPercentage));
    EXPECT_NEAR(card.achievementPercentage, c.percentage, 1e-4);
    EXPECT_EQ(card.totalAchievementsCard, c.totalAchievements < 0 ? 7 : c.totalAchievements);
}

// Traced for FiveRates100And50And40: 1/1, 1/2 and 2/5 give 100, 50 and 40; the first two count as
// achieved and 40 does not, so 2 / 5 gives 40 percent. For SuccessRateCappedAtHundred, 3/1 would
// be 300, is cut to 100 and shared over 2 questions, giving 50.
INSTANTIATE_TEST_SUITE_P(Cards, ACUniquePercentageTest,
                         ::testing::Values(
                             // One question: the rate of the last considered question.
                             PercentageCase{"OneQuestionRightThenWrong", 1, {{1, 2, 1}}, 50.0f, -1},
                             PercentageCase{"OneQuestionLastConsideredWins", 1, {{1, 1, 1}, {0, 1, 0}}, 100.0f, -1},
                             PercentageCase{"OneQuestionNothingPlayed", 1, {}, 0.0f, -1},
                             PercentageCase{"CardMissingFromCatalogue", 0, {{1, 4, 1}}, 25.0f, -1},
                             PercentageCase{"OneQuestionNeverAttempted", 1, {{1, 0, 0}}, 0.0f, -1},
                             // Fewer than five: the rates over the catalogue's count.
                             PercentageCase{"ThreeQuestionsOnePlayed", 3, {{1, 1, 1}}, 100.0f / 3.0f, 1},
                             PercentageCase{"NotConsideredKeepsTheDivisor", 2, {{1, 1, 1}, {0, 1, 1}}, 50.0f, 1},
                             PercentageCase{"SuccessRateCappedAtHundred", 2, {{1, 1, 3}}, 50.0f, 1},
                             PercentageCase{"FewNeverAttempted", 3, {{1, 0, 0}, {1, 0, 0}}, 0.0f, 0},
                             // Five or more: achieved questions over the count.
                             PercentageCase{"FiveRates100And50And40", 5, {{1, 1, 1}, {1, 2, 1}, {1, 5, 2}}, 40.0f, 2},
                             PercentageCase{"ManyNotConsidered", 5, {{1, 1, 1}, {0, 1, 1}}, 20.0f, 1},
                             PercentageCase{"ManyNeverAttempted", 6, {{1, 0, 0}}, 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ACUniqueTest, SkippedQuestionsAreLogged) {
    engine::Debug::Capture log;
    ACUnique card;
    card.id = "UAC_TEST";
    card.totalQuestionsCard = 3;
    card.questionsCard.emplace_back("A");
    // The one question is left out of a card of three, so the middle rule has nothing to add and
    // both figures are logged as 0.
    card.questionsCard.back().questionConsidered = 0;
    card.ProcessUniqueAchievementPercentage();
    EXPECT_TRUE(log.Contains("= 'A' QD NOT CONSIDER"));
    EXPECT_TRUE(
        log.Contains(">> PUAP - Card ID: UAC_TEST tA: 0, aP by rte several option (totalQuestionsCard>1&&<5): 0"));
}

}  // namespace
