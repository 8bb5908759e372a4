#pragma once
// The stored switches of the seasonal events, set from the season file's list.
#include <string>
#include <vector>

#include "core/navigation/SeasonData.h"

namespace vandoria {

class SeasonSwitches {
public:
    // Preference keys of the switches (1 on, 0 off).
    static inline const std::string EVENT_EASTER = "EVENT_EASTER";
    static inline const std::string EVENT_XMAS = "EVENT_XMAS";
    static inline const std::string EVENT_SCHOOL = "EVENT_SCHOOL";

    // The key of a season id ("EASTER", "XMAS", "SCHOOL"); empty for any other id.
    static std::string KeyOf(const std::string& id);
    // Walks the list in order: a season not enabled switches off, the first enabled one
    // switches on and ends the walk (later seasons keep their stored switches).
    static void CheckSeasonData(const std::vector<Season>& seasons);
};

}  // namespace vandoria
