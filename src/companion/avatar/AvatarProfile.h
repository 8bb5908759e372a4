#pragma once
// The companion's avatar as the games see it: dressing it in the suit of an intelligence.
// The avatar itself lives above the games; the application sets `setIntelligenceSuit`.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

enum class IntelligencesSuits {
    INTERPERSONAL = 0,
    INTRAPERSONAL = 1,
    MUSICAL = 2,
    VISUAL = 3,
    KINESTHETIC = 4,
    LINGUISTIC = 5,
    LOGICAL = 6,
    NATURALISTIC = 7
};

class AvatarProfile {
public:
    struct State {
        // Dresses the companion model `avatar` in the suit; unset, nothing is worn.
        std::function<void(engine::GameObject* avatar, IntelligencesSuits suit)> setIntelligenceSuit;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline auto& setIntelligenceSuit = state().setIntelligenceSuit;

    // The accessories of a suit, in the order they are put on (empty for a suit without a
    // fixed set here).
    static std::vector<std::string> SuitAccessories(IntelligencesSuits suit);
    static void SetIntelligenceSuit(engine::GameObject* avatar, IntelligencesSuits suit);
    // Dressing without the avatar's accessory models: under the avatar's first child,
    // "body_controller", "body", every accessory of the suit becomes an empty object named
    // after it with "(Clone)" and every other "(Clone)" there is removed.
    static void DressWithoutModels(engine::GameObject* avatar, IntelligencesSuits suit);
};

}  // namespace vandoria
