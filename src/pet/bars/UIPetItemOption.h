#pragma once
// One item of the need bar's item-options banner: touching it puts the item into the scene,
// to be thrown to the pet.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include "backend/records/ZukaItem.h"
#include "core/pets/PetCatalog.h"

namespace vandoria {

class UIPetView;

class UIPetItemOption : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageItem;
    engine::Ref<UIPetView> petView;
    ZukaItemCatalog itemCatalog;
    PetItem petItem;
    bool hasPetItem = false;

    void TouchItemOption();
};

}  // namespace vandoria
