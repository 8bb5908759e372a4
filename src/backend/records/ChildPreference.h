#pragma once
#include "backend/records/Intelligence.h"
#include "backend/records/JsonRecord.h"

namespace vandoria {

// An intelligence the parent marked as preferred for a child.
struct ChildPreference {
    int childPreferenceId = 0;
    Intelligence intelligence;
};
VANDORIA_JSON_RECORD(ChildPreference, childPreferenceId, intelligence)

// The same, as the new-child form sends it.
struct ChildPreferenceDTO {
    IntelligenceDTO intelligence;
};
VANDORIA_JSON_RECORD(ChildPreferenceDTO, intelligence)

}  // namespace vandoria
