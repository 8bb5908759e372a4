#pragma once
// A card of the pet store (also the card inside the item window): picture, name and price,
// drawn in greys when the child cannot afford it.
#include <string>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "backend/records/ZukaItem.h"

namespace vandoria {

class UIPetView;

class UIPetItemStore : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageItem;
    engine::Ref<engine::Text> nameItem, priceItem;
    // The picture's material when the card is not buyable ("_Grayscale" on).
    std::shared_ptr<engine::Material> matGreyscale;
    ZukaItemCatalog itemCatalog;
    engine::Ref<UIPetView> petView;
    bool enableToBuy = true;

    void EnableToBuyItem();
    void DisableToBuyItem();
    // The picture in its own colours, or in greys.
    void SetNormalMaterial();
    void SetMaterialGreyscale();
    bool IsGreyscale() const { return imageItem && imageItem->material && imageItem->material == matGreyscale; }
    // The sprite of the item's picture; the image keeps its sprite when there is none.
    void SetImage(const std::string& id);
    // The card's button: the item window for a buyable card, else the not-enough-coins window.
    void DisplayWindows();
    void DisplayNotHaveCoin();
};

}  // namespace vandoria
