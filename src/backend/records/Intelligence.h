#pragma once
#include <string>

#include "backend/records/JsonRecord.h"
#include "backend/records/Language.h"

namespace vandoria {

// One intelligence as the back end describes it, alone or with a child's progress.
struct Intelligence {
    int intelligenceId = 0;
    std::string name;
    std::string slug;
    Language language;
    float completeness = 0.0f;
    float performance = 0.0f;
    int learningActivityCount = 0;
    int timePlayed = 0;
};
VANDORIA_JSON_RECORD(Intelligence, intelligenceId, name, slug, language, completeness, performance,
                     learningActivityCount, timePlayed)

// An intelligence by id, inside a child-preference body.
struct IntelligenceDTO {
    int intelligenceId = 0;
};
VANDORIA_JSON_RECORD(IntelligenceDTO, intelligenceId)

// The intelligence of a learning activity's progress.
struct IntelligenceLower {
    int intelligenceId = 0;
    std::string slug;
};
VANDORIA_JSON_RECORD(IntelligenceLower, intelligenceId, slug)

}  // namespace vandoria
