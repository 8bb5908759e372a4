/*
 * Compares the wanted accessory ids with the last applied ones on each update and, when they
 * differ, strips the model and wears the known ids again. Start must have run first, since it
 * finds or adds the AvatarAccessories component that does the dressing.
 */
#include "companion/world/PutItemsToAvatar.h"

#include "engine/scene/ObjectCopy.h"

#include "companion/world/AccessoriesPaths.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/AvatarItem.h"

namespace vandoria {

ENGINE_COPYABLE(PutItemsToAvatar);

void PutItemsToAvatar::Awake() { SetEnabled(false); }

void PutItemsToAvatar::Start() {
    avatarBodyParts = gameObject()->GetComponent<AvatarBodyParts>();
    AvatarAccessories* accessories = gameObject()->GetComponent<AvatarAccessories>();
    if (!accessories) accessories = gameObject()->AddComponent<AvatarAccessories>();
    avatarAccessories = accessories;
    accessories->avatarBodyParts = avatarBodyParts;
    accessories->SetLists(items, gameObjects);
    accessories->RemoveAllItems();
}

void PutItemsToAvatar::PutItems() {
    AvatarAccessories* accessories = avatarAccessories.get();
    // Null until Start has run, so an earlier call changes nothing.
    if (!accessories) return;
    if (!accessoriesIds.empty() && !AccessoriesListUpdated()) return;
    accessories->RemoveAllItems();
    if (accessoriesIds.empty()) {
        lastAccessoriesIds.clear();
        return;
    }
    // Only known ids are worn; a list of none is taken off again each frame.
    for (const std::string& id : accessoriesIds) {
        if (id.empty() || !AccessoriesPaths::Path(id)) continue;
        accessories->WearItem(AvatarItem::LoadById(id));
        // Recording the whole list, unknown ids included, stops the next frame from seeing a
        // change: [a, x] with only a known is applied once.
        lastAccessoriesIds = accessoriesIds;
    }
}

}  // namespace vandoria
