#pragma once
// The builder of the scene MenuHouses: the ring of ten houses on the camera rig, the menu's
// canvas "Canvas" with its cloud, advice, percentage, hint hands and play button.
#include <functional>

#include "engine/core/StaticReset.h"

namespace vandoria {

class UIMenuHouses;

void RegisterMenuHousesScene();

// What the builder asks of the subsystems above, set where they are wired.
struct MenuHousesSources {
    struct State {
        // Builds the parents' section under the menu's canvas and fills the menu's fields.
        std::function<void(UIMenuHouses&)> buildParentsSection;
        // Fills the daily-reward window (canvasDailyRewards) and adds the calendar's state.
        std::function<void(UIMenuHouses&)> buildDailyRewards;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<void(UIMenuHouses&)>& buildParentsSection = state().buildParentsSection;
    static inline std::function<void(UIMenuHouses&)>& buildDailyRewards = state().buildDailyRewards;
};

}  // namespace vandoria
