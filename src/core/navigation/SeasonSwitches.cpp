/*
 * Turns the season list into stored preference switches, matching ids exactly and in upper case.
 */
#include "core/navigation/SeasonSwitches.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace vandoria {

std::string SeasonSwitches::KeyOf(const std::string& id) {
    if (id == "EASTER") return EVENT_EASTER;
    if (id == "XMAS") return EVENT_XMAS;
    if (id == "SCHOOL") return EVENT_SCHOOL;
    return {};
}

void SeasonSwitches::CheckSeasonData(const std::vector<Season>& seasons) {
    engine::Debug::Log("<data><season> CheckSeasonData()");
    for (const Season& season : seasons) {
        const std::string key = KeyOf(season.id);
        // Any value but 1 counts as off, 2 included.
        if (season.enabled != 1) {
            if (!key.empty()) engine::PlayerPrefs::SetInt(key, 0);
            continue;
        }
        engine::Debug::Log("<data><season> CheckSeasonData() - Enabled: " + season.id);
        if (!key.empty()) engine::PlayerPrefs::SetInt(key, 1);
        // An enabled season with an unknown id also ends the walk, though it stores nothing.
        return;
    }
}

}  // namespace vandoria
