#pragma once
// Keeps a model dressed in a list of accessory ids set by its scene: whenever the list
// changes, the model is taken off and dressed again from the accessory table. Off until
// the scene enables it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class AvatarAccessories;
class AvatarBodyParts;
class AvatarItem;

class PutItemsToAvatar : public engine::Behaviour {
public:
    std::vector<std::string> accessoriesIds;
    std::vector<std::string> lastAccessoriesIds;
    std::vector<engine::Ref<AvatarItem>> items;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    engine::Ref<AvatarAccessories> avatarAccessories;
    engine::Ref<AvatarBodyParts> avatarBodyParts;

    // Called when the component exists: it switches itself off.
    void Awake() override;
    // Called before its first update, once enabled: the model's parts, taken off.
    void Start() override;
    // Called every frame while enabled.
    void Update() override { PutItems(); }

    void PutItems();
    // The list differs from the one last applied, in length or any id.
    bool AccessoriesListUpdated() const { return accessoriesIds != lastAccessoriesIds; }
};

}  // namespace vandoria
