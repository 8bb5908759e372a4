#pragma once
// The child's saved avatar look, "avatar_profile_<childId>.json": three colours as "#RRGGBB"
// and the worn accessories' ids in the order worn (the member's spelling is the format's).
#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct AvatarProfileJSON {
    std::string bodyColor;
    std::string skinColor;
    std::string extremitiesColor;
    std::vector<std::string> accesoriesIds;
};
VANDORIA_JSON_RECORD(AvatarProfileJSON, bodyColor, skinColor, extremitiesColor, accesoriesIds)

}  // namespace vandoria
