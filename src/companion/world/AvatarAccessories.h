#pragma once
// What the companion wears: one accessory per slot, each placed under its slot with the slots
// it hides hidden; suits, the device-wide saved look ("AVATAR_ACC_0".."9") and random looks.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class AvatarBodyParts;
class AvatarItem;

class AvatarAccessories : public engine::Behaviour {
public:
    static constexpr const char* AVATAR_ACC = "AVATAR_ACC_";
    static constexpr int RANDOM_PICKS = 10;

    std::vector<engine::Ref<AvatarItem>> items;                // the worn accessories, in the order worn
    std::vector<engine::Ref<engine::GameObject>> gameObjects;  // their placed copies, same order
    engine::Ref<AvatarBodyParts> avatarBodyParts;

    // Called before the first update: the model's slots when none were given.
    void Start() override;
    // Called when the component goes: every placed copy goes with it.
    void OnDestroy() override;

    void Init(AvatarBodyParts* bodyParts);
    void SetLists(std::vector<engine::Ref<AvatarItem>> newItems,
                  std::vector<engine::Ref<engine::GameObject>> newObjects);
    // The accessory and each of its dependents.
    void WearItem(const engine::ObjectTemplatePtr& itemTemplate);
    // One accessory, replacing what its slot wore.
    void PutItem(const engine::ObjectTemplatePtr& itemTemplate);
    // Everything off, then each template in order (their dependents are not added).
    void WearSuit(const std::vector<engine::ObjectTemplatePtr>& templates);
    void RemoveAllItems();
    // Takes off what hangs from `item`'s slot, if anything.
    void RemoveItem(const AvatarItem& item);
    bool HasItem(const AvatarItem& item) const;
    std::vector<std::string> getAccessoriesIds() const;
    // The device-wide saved look: the templates at "AVATAR_ACC_0".."9".
    void WearSavedItems();
    // Ten picks from the table (repeats allowed; a later pick on a slot replaces an earlier
    // one), each stored at "AVATAR_ACC_" + its number.
    void WearRandomAccessories();

private:
    AvatarBodyParts* Parts();
};

}  // namespace vandoria
