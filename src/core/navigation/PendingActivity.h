#pragma once
#include <string>

namespace vandoria {

// The activity the Loader opens next. The activity host reads and writes the same text as
// ActivityManager::activityToPlay.
struct PendingActivity {
    // Code of the activity to open or being played ("Story" for a story); "" after a close.
    static inline std::string activityToPlay;
};

}  // namespace vandoria
