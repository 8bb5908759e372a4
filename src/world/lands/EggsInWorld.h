#pragma once
// The saved eggs of one world, kept by the seasonal events: when their round began and, per
// land, the positions of the eggs still lying there (relative to the land).
#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"
#include "world/file/WorldObjects.h"

namespace vandoria {

struct EggsInLand {
    std::string land;
    std::vector<WorldObjects::VectorJSON> positions;
};
VANDORIA_JSON_RECORD(EggsInLand, land, positions)

struct EggsInWorld {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;
    std::vector<EggsInLand> eggs;
};
VANDORIA_JSON_RECORD(EggsInWorld, year, month, day, hour, minute, seconds, eggs)

}  // namespace vandoria
