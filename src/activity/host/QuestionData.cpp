#include "activity/host/QuestionData.h"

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
    rte = attempts == 0 ? 0.0f : static_cast<float>(success) / static_cast<float>(attempts) * 100.0f;
    ach = rte >= 50.0f ? 1 : 0;
}

int QuestionData::GetAchievement() {
    RefreshCalculations();
    return ach;
}

}  // namespace vandoria
