#pragma once
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

// The activity the Loader opens next. The activity host reads and writes the same text as
// ActivityManager::activityToPlay.
struct PendingActivity {
    struct State {
        std::string activityToPlay;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // Code of the activity to open or being played ("Story" for a story); "" after a close.
    static inline std::string& activityToPlay = state().activityToPlay;
};

}  // namespace vandoria
