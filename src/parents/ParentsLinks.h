#pragma once
// What the parents' area asks of subsystems above it, set where the subsystems are wired;
// unset, the step is skipped.
#include <functional>
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

class UIMenuHouses;

struct ParentsLinks {
    struct State {
        // The menu's companion takes the newly selected child's colour ("RRGGBB") and its
        // look is saved as that child's avatar profile; the source loads that child's
        // profile first.
        std::function<void(UIMenuHouses&, const std::string&)> recolourMenuCompanion;
        // The daily rewards are read again for the newly selected child.
        std::function<void()> reloadDailyRewards;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<void(UIMenuHouses&, const std::string&)>& recolourMenuCompanion =
        state().recolourMenuCompanion;
    static inline std::function<void()>& reloadDailyRewards = state().reloadDailyRewards;
};

}  // namespace vandoria
