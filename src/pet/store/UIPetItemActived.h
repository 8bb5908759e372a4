#pragma once
// One item the pet wears, in the inventory's worn-items banner; touching it offers to take
// it off.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include "backend/records/ZukaItem.h"
#include "core/pets/PetCatalog.h"

namespace vandoria {

class UIPetView;

class UIPetItemActived : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageItem;
    engine::Ref<UIPetView> petView;
    PetItem petItem;
    ZukaItemCatalog itemCatalog;
    bool hasCatalog = false;

    void TouchItemActived();
};

}  // namespace vandoria
