#pragma once
// The saved coins of one world: when their round began and, per land in build order, the
// positions of the coins still lying there (relative to the land).
#include <string>
#include <vector>

#include "backend/records/JsonRecord.h"
#include "world/file/WorldObjects.h"

namespace vandoria {

struct CoinsInLand {
    std::string land;
    std::vector<WorldObjects::VectorJSON> positions;
};
VANDORIA_JSON_RECORD(CoinsInLand, land, positions)

struct CoinsInWorld {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;  // written, not used when the age is measured
    std::vector<CoinsInLand> coins;
};
VANDORIA_JSON_RECORD(CoinsInWorld, year, month, day, hour, minute, seconds, coins)

}  // namespace vandoria
