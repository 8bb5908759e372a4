/*
 * Turns a card's question records into one percentage, by a rule chosen from the card's question
 * count. Questions whose questionConsidered is not 1 add nothing to the result.
 */
#include "activity/cards/ACUnique.h"

#include <utility>

#include "engine/core/Debug.h"

#include "activity/cards/AchievementCardInfo.h"
#include "util/text/TextUtils.h"

namespace vandoria {

ACUnique::ACUnique(std::string cardId) : AchievementCard(std::move(cardId)) {
    // Reads the base's id, because cardId has already been moved from.
    totalQuestionsCard = AchievementCardInfo::GetTotalQuestions(id);
}

void ACUnique::ProcessUniqueAchievementPercentage() {
    float percentage = 0.0f;
    // A count of 0 also lands here, which keeps the divisions below from dividing by zero. With no
    // considered question the result is 0.
    if (totalQuestionsCard < 2) {
        for (const QuestionData& q : questionsCard)
            if (q.questionConsidered == 1) percentage = q.rte;
        achievementPercentage = percentage;
        engine::Debug::LogWarning("<ac> ProcessUniqueAchievementPercentage() - Card ID: " + id +
                                  ", aP by rte one option: " + TextUtils::FloatText(percentage) + "= rte");
        return;
    }
    totalAchievementsCard = 0;
    float sum = 0.0f;
    for (QuestionData& q : questionsCard) {
        if (q.questionConsidered != 1) {
            engine::Debug::LogWarning("= '" + q.questionPlayed + "' QD NOT CONSIDER");
            continue;
        }
        sum += q.rte;
        q.RefreshCalculations();
        totalAchievementsCard += q.ach;
    }
    const bool several = totalQuestionsCard < 5;
    // With 3 questions and rates 80 and 40 this is 120 / 3 = 40; with 5 questions and 2 achieved
    // it is 2 / 5 x 100 = 40. Without the casts the second would be an integer division giving 0.
    percentage = several ? sum / static_cast<float>(totalQuestionsCard)
                         : static_cast<float>(totalAchievementsCard) / static_cast<float>(totalQuestionsCard) * 100.0f;
    achievementPercentage = percentage;
    engine::Debug::Log(
        ">> PUAP - Card ID: " + id + " tA: " + std::to_string(totalAchievementsCard) +
        (several ? ", aP by rte several option (totalQuestionsCard>1&&<5): " : ", aP by tA (totalQuestionsCard>=5): ") +
        TextUtils::FloatText(percentage));
}

}  // namespace vandoria
