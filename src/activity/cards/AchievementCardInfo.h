#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"

#include "activity/cards/CardInfo.h"

namespace vandoria {

// The achievement-card catalogue: which cards each activity code has. The definitions
// are the built-in text resource CATALOGUE_PATH, one line per code (its format is
// described at the top of the file); a look-up builds only the requested code's list.
class AchievementCardInfo {
public:
    static constexpr const char* CATALOGUE_PATH = "Activity/AchievementCards";

    // The cached definitions and the code they were built for, reset together
    // (engine::StaticReset).
    struct State {
        std::vector<CardInfo> cardsInfo;
        std::optional<std::string> cardsInfoActivity;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // The definitions of the activity being played (ActivityManager::activityToPlay),
    // kept for question-count look-ups while that code stays the same.
    static inline std::vector<CardInfo>& cardsInfo = state().cardsInfo;

    // A new list of the card definitions of `act` (exact, case-sensitive match) on every
    // call; nothing, after the warning "<ac> - AC NOT FOUND", for a code without cards.
    static std::optional<std::vector<CardInfo>> GetCardsInfoActivity(const std::string& act);

    // The question count of card `namecard` of the activity being played: a top-level
    // card or a participant of a composed one. 0, after a log line, when it has none.
    static int GetTotalQuestions(const std::string& namecard);

private:
    // The code cardsInfo was built for; nothing before the first look-up.
    static inline std::optional<std::string>& cardsInfoActivity = state().cardsInfoActivity;
};

}  // namespace vandoria
