#pragma once
#include <optional>
#include <string>
#include <vector>

#include "activity/finish/stage/ActivityCompletedController.h"

namespace vandoria {

// The skies of the finish screen as a resource: {"skies": [{"keys": [{"time": 0,
// "color": "#RRGGBB"}...], "ground": "#RRGGBB"}...]}.
struct FinishSkies {
    static constexpr size_t MAX_SKIES = 32;
    static constexpr size_t MAX_KEYS = 8;
    static constexpr size_t MAX_BYTES = 64 * 1024;
    static inline const char* const RESOURCE = "Activity/Finish/Skies";

    // The skies of `text`; none (with `error`) for malformed or out-of-range data: more
    // than MAX_SKIES skies or MAX_KEYS keys, fewer than two keys, times outside 0..1 or not
    // in order, unreadable colours.
    static std::optional<std::vector<ActivityCompletedController::ActivityCompletedGradient>> Parse(
        const std::string& text, std::string* error = nullptr);
    // The built-in skies; empty (logged) when the resource is missing or damaged.
    static std::vector<ActivityCompletedController::ActivityCompletedGradient> Load();
};

}  // namespace vandoria
