#pragma once
#include <vector>

#include "backend/records/Intelligence.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/LearningActivityData.h"

namespace vandoria {

// A child's progress in one language: per intelligence and per learning activity.
struct IntelligenceDataChild {
    std::vector<Intelligence> intelligences;
    std::vector<LearningActivityData> learningActivities;

    // Adds `intelligence`'s completeness and performance to the first entry with the same
    // id; appends it when there is none.
    void AddSameIntelligence(const Intelligence& intelligence);
};
VANDORIA_JSON_RECORD(IntelligenceDataChild, intelligences, learningActivities)

}  // namespace vandoria
