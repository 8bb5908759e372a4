/*
 * Looks up the record of the activity being played and averages the recorded progress into the
 * device figure.
 */
#include "core/progress/IntelligenceData.h"

#include "engine/core/Debug.h"

#include "core/navigation/PendingActivity.h"

namespace vandoria {

// The pointer leads into activities, so adding or removing entries can invalidate it.
ActivityData* IntelligenceData::GetActivityData() {
    const std::string& code = PendingActivity::state().activityToPlay;
    for (ActivityData& activity : activities)
        if (activity.name == code) return &activity;
    return nullptr;
}

void IntelligenceData::SetProgressIntelligence(int numberActivities) {
    proInteDevice = 0.0f;
    if (numberActivities <= 0) {
        engine::Debug::LogWarning("<data><intelligence> - SetProgressIntelligence() - No activities listed for " +
                                  name);
        return;
    }
    float sum = 0.0f;
    for (const ActivityData& activity : activities) sum += activity.progressActivity;
    // Listed activities without a record count as 0: records of 1.0 and 0.5 with four listed give
    // 0.375.
    proInteDevice = sum / static_cast<float>(numberActivities);
}

}  // namespace vandoria
