#include "pet/store/UIPetItemStore.h"

#include "engine/scene/ObjectCopy.h"

#include "pet/store/GreyscaleSprite.h"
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
    greyscale_ = false;
    if (imageItem && colour_) imageItem->sprite = colour_;
}

void UIPetItemStore::SetMaterialGreyscale() {
    greyscale_ = true;
    if (!imageItem) return;
    if (!colour_) colour_ = imageItem->sprite;
    if (!grey_ && colour_) grey_ = GreyscaleSprite::Of(colour_);
    if (grey_) imageItem->sprite = grey_;
}

void UIPetItemStore::SetImage(const std::string& id) {
    SpritePtr sprite = UIPetView::ItemSprite(id);
    if (!sprite || !imageItem) return;
    colour_ = sprite;
    grey_ = nullptr;
    imageItem->sprite = sprite;
    if (greyscale_) SetMaterialGreyscale();
}

void UIPetItemStore::DisplayWindows() {
    if (!petView) return;
    if (!enableToBuy) {
        DisplayNotHaveCoin();
        return;
    }
    petView->SetWindowsModeBuy();
    petView->SetInfoItemInExampleWindows(itemCatalog);
    petView->ShowWindowsConfirmation();
}

void UIPetItemStore::DisplayNotHaveCoin() {
    if (petView) petView->ShowWindowsNotCoin();
}

}  // namespace vandoria
