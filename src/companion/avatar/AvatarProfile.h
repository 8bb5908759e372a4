#pragma once
// The companion's avatar. As a component on a companion model it keeps the current child's
// saved look (body colour and accessories, "avatar_profile_<id>.json"), loaded when it starts
// and saved on each change. Its statics are how the games dress a companion in the suit of
// an intelligence; the application sets `setIntelligenceSuit` and `wearAccessory`.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "companion/avatar/AvatarProfileJSON.h"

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

class AvatarAccessories;
class AvatarBodyParts;

class AvatarProfile : public engine::Behaviour {
public:
    static inline const engine::Color BODY_COLOR = engine::Color::FromBytes(0x1E, 0xC1, 0x69);
    static inline const engine::Color SKIN_COLOR = engine::Color::FromBytes(0xF1, 0xC3, 0x00);
    static inline const engine::Color EXTREMITIES_COLOR = engine::Color::FromBytes(0xF7, 0x60, 0x2C);

    engine::Color bodyColor = BODY_COLOR;
    engine::Color skinColor = SKIN_COLOR;
    engine::Color extremitiesColor = EXTREMITIES_COLOR;
    engine::Ref<AvatarAccessories> avatarAccessories;
    engine::Ref<AvatarBodyParts> avatarBodyParts;
    bool loadProfile = true;  // cleared before start by a scene that dresses the model itself
    bool initialized = false;

    // Called before the first update: wires the model's parts and loads the saved look.
    void Start() override;
    // The start-up step, when it has not run yet.
    void EnsureStart();
    // The current child's saved look; without a file, the child's colour is saved first and
    // read back once.
    void LoadProfile();
    void SetBodyColor(const engine::Color& colour, bool saveChange);
    // Six hex digits without "#" (the child's colorAvatar); an invalid text changes nothing.
    void SetBodyColorByHexa(const std::string& hexa);
    // Writes the current child's profile file (nothing while the back end is switched off).
    void SaveCustomizations();
    void SaveCustomizationWithDelay();
    void PutItem(const engine::ObjectTemplatePtr& itemTemplate);
    void PutSuit(const std::vector<engine::ObjectTemplatePtr>& templates);
    // A hue on the body (stored device-wide), saved 1 s after the last change.
    void SetBodyColor(float hue);
    // Random hues for body, skin and extremities and ten random accessories; the profile and
    // its file are left as they are (the world's customiser).
    void RandomAvatar();
    // The device-wide look: the stored hues and accessories.
    void LoadAvatar();
    // The suit of an intelligence from the accessory table; not saved.
    void SetIntelligenceSuit(IntelligencesSuits suit);
    // The profile of the companion model `avatar` (on it or above it); null without one.
    static AvatarProfile* Of(engine::GameObject* avatar);
    // The record of the current look.
    AvatarProfileJSON Record() const;
    // "#RRGGBB", each channel clamped to 0..1 and taken to the nearest of 0..255.
    static std::string Hex(const engine::Color& c);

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
