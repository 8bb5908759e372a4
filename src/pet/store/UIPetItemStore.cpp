/*
 * Keeps a store card's picture in step with whether it can be bought, and picks the window its tap
 * opens. UIPetView fills the card and sets enableToBuy through the two switches; DisplayWindows
 * later reads that flag.
 */
#include "pet/store/UIPetItemStore.h"

#include "engine/scene/ObjectCopy.h"

#include "pet/view/UIPetView.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(UIPetItemStore);

void UIPetItemStore::EnableToBuyItem() {
    enableToBuy = true;
    SetNormalMaterial();
}

void UIPetItemStore::DisableToBuyItem() {
    enableToBuy = false;
    SetMaterialGreyscale();
}

void UIPetItemStore::SetNormalMaterial() {
    if (imageItem) imageItem->material = nullptr;
}

void UIPetItemStore::SetMaterialGreyscale() {
    if (imageItem) imageItem->material = matGreyscale;
}

void UIPetItemStore::SetImage(const std::string& id) {
    SpritePtr sprite = UIPetView::ItemSprite(id);
    if (sprite && imageItem) imageItem->sprite = sprite;
}

void UIPetItemStore::DisplayWindows() {
    if (!petView) return;
    if (!enableToBuy) {
        DisplayNotHaveCoin();
        return;
    }
    // Button and item are set before the fade-in starts; the second call also makes this the item
    // that BuyPetItem buys.
    petView->SetWindowsModeBuy();
    petView->SetInfoItemInExampleWindows(itemCatalog);
    petView->ShowWindowsConfirmation();
}

void UIPetItemStore::DisplayNotHaveCoin() {
    if (petView) petView->ShowWindowsNotCoin();
}

}  // namespace vandoria
