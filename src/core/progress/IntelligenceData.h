#pragma once
#include <string>
#include <utility>
#include <vector>

#include "backend/records/JsonRecord.h"
#include "core/progress/ActivityData.h"

namespace vandoria {

// The device-side progress of one intelligence in one language: one file per child.
struct IntelligenceData {
    std::string name;               // intelligence key
    float proInteDevice = 0.0f;     // progress measured on the device
    float proIntePlataform = 0.0f;  // progress reported by the back end
    std::vector<ActivityData> activities;
    int timePlayed = 0;  // accumulated play time

    IntelligenceData() = default;
    explicit IntelligenceData(std::string n) : name(std::move(n)) {}

    // The entry of the activity being played (PendingActivity::activityToPlay), or null.
    ActivityData* GetActivityData();
    // proInteDevice = sum of the activities' progress / numberActivities (the activities
    // listed for the intelligence); 0 when that count is 0 or less.
    void SetProgressIntelligence(int numberActivities);
    void AddTimePlayed(int t) { timePlayed += t; }
};
VANDORIA_JSON_RECORD(IntelligenceData, name, proInteDevice, proIntePlataform, activities, timePlayed)

}  // namespace vandoria
