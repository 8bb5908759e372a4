#include "activity/host/QuestionData.h"

#include <algorithm>
#include <utility>

namespace vandoria {

QuestionData::QuestionData(std::string question) : questionPlayed(std::move(question)) {}

void QuestionData::AddAttempt() {
    ++attempts;
    ++atsObtained;
}

void QuestionData::AddSuccess() {
    ++success;
    ++scsObtained;
}

void QuestionData::RefreshCalculations() {
    // Success-only reports can lift the successes above the attempts: the rate stays at 100.
    rte = attempts == 0 ? 0.0f : std::min(100.0f, static_cast<float>(success) / static_cast<float>(attempts) * 100.0f);
    ach = rte >= 50.0f ? 1 : 0;
}

int QuestionData::GetAchievement() {
    RefreshCalculations();
    return ach;
}

}  // namespace vandoria
