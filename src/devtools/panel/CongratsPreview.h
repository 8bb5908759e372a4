#pragma once
// The finish screen shown with made-up results on a stand-in child with id 1. While the
// preview lasts the account holds only the stand-in (a copy of the current child, or an
// empty child) and the coins it is paid are not saved; the real children, the current
// child and the coins' saving come back as soon as a scene other than the finish screen (or
// the Loader on the way) loads, so a saved account never carries the stand-in.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"

#include "activity/coins/Coins.h"
#include "backend/records/ZukaChild.h"

namespace vandoria {

class CongratsPreview {
public:
    static constexpr int STAND_IN_ID = 1;

    struct State {
        bool active = false;
        bool swapped = false;                       // the account's children were replaced
        std::vector<ZukaChild> children;            // the account's own
        std::optional<std::string> currentChildId;  // the real current child
        Coins::ChildrenService service;             // the coins' own seam
        int callback = -1;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // Puts the stand-in in place of the account's children; nothing when a preview runs.
    static void Begin();
    // Puts the real children back; nothing when no preview runs.
    static void End();
    static bool Active() { return state().active; }
};

}  // namespace vandoria
