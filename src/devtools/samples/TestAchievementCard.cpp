/*
 * Loads one activity's cards into the shared card list at start and logs one card's question
 * count.
 */
#include "devtools/samples/TestAchievementCard.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/cards/AchievementCardInfo.h"
#include "activity/host/ActivityManager.h"

namespace vandoria {

ENGINE_COPYABLE(TestAchievementCard);

void TestAchievementCard::Start() {
    ActivityManager::activityToPlay = ACTIVITY;
    // An activity with no definitions gives an empty list instead of failing here.
    AchievementCardInfo::cardsInfo =
        AchievementCardInfo::GetCardsInfoActivity(ACTIVITY).value_or(std::vector<CardInfo>{});
    engine::Debug::Log("num: " + std::to_string(AchievementCardInfo::GetTotalQuestions(CARD)));
}

}  // namespace vandoria
