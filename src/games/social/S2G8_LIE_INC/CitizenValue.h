#pragma once
// One value word of the inclusion game: its text key and its card slug.
#include <string>

namespace vandoria {

struct CitizenValue {
    std::string name;            // e.g. "value_help"
    std::string acchievementID;  // "UAC_RPIS" (good) or "UAC_RPES" (bad)

    CitizenValue() = default;
    CitizenValue(std::string name_, std::string card) : name(std::move(name_)), acchievementID(std::move(card)) {}
};

}  // namespace vandoria
