#pragma once
#include <string>
#include <vector>

#include "activity/cards/AchievementCard.h"
#include "activity/host/QuestionData.h"

namespace vandoria {

// A unique card: the counters of each question played, scored against the number of
// questions the card catalogue gives it.
struct ACUnique : AchievementCard {
    int totalQuestionsCard = 0;               // from the catalogue; 0 when it lacks the id
    int totalAchievementsCard = 0;            // achieved considered questions, as last counted
    std::vector<QuestionData> questionsCard;  // in the order first played

    // An empty card (id ""), as read from the card file.
    ACUnique() = default;
    // A new card; its question count comes from the cards of the activity being played
    // (AchievementCardInfo::GetTotalQuestions).
    explicit ACUnique(std::string id);

    // Recomputes achievementPercentage from the questions, by the card's question count T:
    // below 2, the stored rate of the last considered question; 2 to 4, the sum of the
    // considered questions' rates over T; 5 or more, achieved considered questions over
    // T x 100. Questions never played count as 0, since T is the catalogue's count.
    void ProcessUniqueAchievementPercentage();
};
VANDORIA_JSON_RECORD(ACUnique, id, totalQuestionsCard, totalAchievementsCard, questionsCard)

}  // namespace vandoria
