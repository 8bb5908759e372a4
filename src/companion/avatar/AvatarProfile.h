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
        // Puts the accessory `accessoryId` (and its dependent objects) on the companion model
        // `avatar`; unset, nothing is worn.
        std::function<void(engine::GameObject* avatar, const std::string& accessoryId)> wearAccessory;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline auto& setIntelligenceSuit = state().setIntelligenceSuit;
    static inline auto& wearAccessory = state().wearAccessory;

    // The accessories of a suit, in the order they are put on (none for INTRAPERSONAL: the
    // plain look).
    static std::vector<std::string> SuitAccessories(IntelligencesSuits suit);
    static void SetIntelligenceSuit(engine::GameObject* avatar, IntelligencesSuits suit);
    // Wears one accessory by id (e.g. "music_companion_headphones", "cc_accessory_body_hat_chef")
    // through `wearAccessory`; nothing without an avatar or before the application sets it.
    static void WearAccessory(engine::GameObject* avatar, const std::string& accessoryId);
    // Dressing without the avatar's accessory models: under the avatar's first child,
    // "body_controller", "body", every accessory of the suit becomes an empty object named
    // after it with "(Clone)" and every other "(Clone)" there is removed.
    static void DressWithoutModels(engine::GameObject* avatar, IntelligencesSuits suit);
    // Wearing one accessory the same way: an empty "<id>(Clone)" under "body", once.
    static void WearWithoutModel(engine::GameObject* avatar, const std::string& accessoryId);
};

}  // namespace vandoria
