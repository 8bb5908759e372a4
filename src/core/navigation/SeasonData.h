#pragma once
// The season file: which seasonal events are switched on.
#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct Season {
    std::string id;
    int enabled = 0;
};
VANDORIA_JSON_RECORD(Season, id, enabled)

struct MySeasons {
    std::vector<Season> seasons;
};
VANDORIA_JSON_RECORD(MySeasons, seasons)

}  // namespace vandoria
