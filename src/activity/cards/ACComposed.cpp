#include "activity/cards/ACComposed.h"

#include "engine/core/Debug.h"

#include "activity/host/ActivityManager.h"
#include "util/text/TextUtils.h"

namespace vandoria {

void ACComposed::ProcessComposedAchievementPercentage() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    for (const auto& card : host->cardsComposed) {
        if (!card) continue;
        engine::Debug::Log("<ac> = ProcessComposedAchievementPercentage() - Card Composed ID " + card->id);
        const size_t n = card->cardsId.size();
        float sum = 0.0f;
        for (const std::string& member : card->cardsId) {
            if (!member.empty() && member[0] == 'C') {
                for (const auto& other : host->cardsComposed)
                    if (other && other->id == member) sum += other->achievementPercentage;
            } else if (!member.empty() && member[0] == 'U') {
                for (const auto& unique : host->cardsUnique) {
                    if (unique && unique->id == member) {
                        sum += unique->achievementPercentage;
                        break;
                    }
                }
            } else {
                engine::Debug::LogError("<ac> - Problem with id of card is not U or C, review id definition.");
            }
        }
        card->achievementPercentage = n == 0 ? 0.0f : sum / static_cast<float>(n);
        engine::Debug::LogWarning("<ac> = FINAL PROGRESS FOR " + card->id + " Sum: " + TextUtils::FloatText(sum) +
                                  " Count: " + std::to_string(n) +
                                  " aP: " + TextUtils::FloatText(card->achievementPercentage));
    }
}

}  // namespace vandoria
