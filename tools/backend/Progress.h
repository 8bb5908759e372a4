#pragma once
// A child's progress in one language, worked out from the attempts it sent: per learning
// activity (performance: share of right answers; completeness: 1 once played to its end,
// else half the performance) and per intelligence (the activities' completeness over the
// intelligence's "learningActivityCount" in the catalogue, capped at 1).
#include <string>

#include "tools/backend/Content.h"
#include "tools/backend/Store.h"

namespace backendserver {

class Progress {
public:
    // The intelligence key of an activity code ("PK3_LLK_DRP" -> "LIN"), or "".
    static std::string IntelligenceOfActivity(const std::string& code);
    // {"intelligences": [...], "learningActivities": [...]} for the child in `isoCode`.
    static Json ForChild(const Json& account, long long childId, const std::string& isoCode, const Content& content,
                         const Json& activityIds);
};

}  // namespace backendserver
