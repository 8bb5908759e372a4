#pragma once
#include <string>

#include "backend/records/Intelligence.h"
#include "backend/records/JsonRecord.h"

namespace vandoria {

// A child's progress in one learning activity, as the back end reports it.
struct LearningActivityData {
    int learningActivityId = 0;
    std::string slug;
    IntelligenceLower intelligence;
    float performance = 0.0f;
    float completeness = 0.0f;
    int timePlayed = 0;
    int completed = 0;  // a count, not a flag
};
VANDORIA_JSON_RECORD(LearningActivityData, learningActivityId, slug, intelligence, performance, completeness,
                     timePlayed, completed)

}  // namespace vandoria
