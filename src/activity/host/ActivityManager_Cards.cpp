// The host's achievement-card operations: the answers a game reports as card options,
// the card look-ups, and the save of the activity's cards.
#include "engine/core/Debug.h"

#include "activity/cards/AchievementCardsFile.h"
#include "activity/host/ActivityManager.h"

namespace vandoria {

void ActivityManager::SaveAchievementsCardsActivity() {
    engine::Debug::LogWarning("<activitymanager> = SaveAchievementsCardsActivity()");
    AchievementCardsFile::SaveAchievementsCardsData(CurrentChildId(), activityToPlay);
}

}  // namespace vandoria
