#pragma once
// The way back to the developer panel: once the panel has launched an activity, the world
// the activity closes to hands over to the panel again, so the list is shown where it was
// left, its last button green.
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

class PanelReturn {
public:
    struct State {
        std::string panelScene;  // empty: nothing to return to
        int callback = -1;       // the scene-loaded callback, once added
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // The next world load opens `panelScene` instead.
    static void Arm(const std::string& panelScene);
    static bool Armed() { return !state().panelScene.empty(); }
};

}  // namespace vandoria
