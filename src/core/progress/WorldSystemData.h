/*
 * Plain records that nest a child's worlds, each with its lands, and are declared as JSON records.
 * They hold no logic, and a new record starts with empty lists.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct LandData {
    std::string id;
    bool enable = false;

    LandData() = default;
    // In the initializer, id(std::move(id)) moves from the parameter, which hides the member of
    // the same name.
    LandData(std::string id, bool b) : id(std::move(id)), enable(b) {}
};
VANDORIA_JSON_RECORD(LandData, id, enable)

struct WorldData {
    std::string level;
    std::string key;  // intelligence key
    std::vector<LandData> lands;

    WorldData() = default;
    WorldData(std::string lv, std::string k) : level(std::move(lv)), key(std::move(k)) {}
};
VANDORIA_JSON_RECORD(WorldData, level, key, lands)

// The state of a child's worlds, kept in "world_data_<id>.json".
struct WorldSystemData {
    std::string id;  // child id
    std::vector<WorldData> worlds;

    WorldSystemData() = default;
    // Sets the child id only, so worlds stays empty.
    explicit WorldSystemData(std::string id) : id(std::move(id)) {}
};
VANDORIA_JSON_RECORD(WorldSystemData, id, worlds)

}  // namespace vandoria
