#pragma once
#include <optional>
#include <string>
#include <utility>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// One activity of an intelligence progress file: best time and progress on the device.
struct ActivityData {
    std::string name;  // activity code
    int bestTimeMinutes = 0;
    int bestTimeSeconds = 0;
    bool playedFirtsTime = false;
    float progressActivity = 0.0f;  // 0 to 100

    ActivityData() = default;
    // Name set, progress 0, best time 0:00, not played.
    explicit ActivityData(std::string nameChallenge) : name(std::move(nameChallenge)) {}

    void SetNewRecord(int min, int sec) {
        bestTimeMinutes = min;
        bestTimeSeconds = sec;
    }
    // progressActivity = the general card's percentage; 0 (logged) without a general card.
    void SetProgressActivityByCards(std::optional<float> generalCardPercentage);
};
VANDORIA_JSON_RECORD(ActivityData, name, bestTimeMinutes, bestTimeSeconds, playedFirtsTime, progressActivity)

}  // namespace vandoria
