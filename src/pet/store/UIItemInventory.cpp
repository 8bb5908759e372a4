/*
 * Switches a slot between its three modes and turns a press into the matching action on the pet
 * view. For an item, the press picks the window's mode, fills in the details and then opens it.
 */
#include "pet/store/UIItemInventory.h"

#include "engine/scene/ObjectCopy.h"

#include "core/pets/PetNeeds.h"
#include "pet/view/UIPetView.h"
#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(UIItemInventory);

namespace {
void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

// The ring stays on behind the plus as well; only an item hides it. Unset parts are skipped.
void UIItemInventory::SetMode(modeUIItem m) {
    mode = m;
    Show(imageItem ? imageItem->gameObject() : nullptr, m == modeUIItem::MODE_ITEM);
    Show(barQuantity ? barQuantity->gameObject() : nullptr, m == modeUIItem::MODE_ITEM);
    Show(plusSymbol.get(), m == modeUIItem::MODE_PLUS);
    Show(emptyCircle.get(), m != modeUIItem::MODE_ITEM);
}

void UIItemInventory::SetQuantity(const std::string& text, float h) {
    if (textQuantity) textQuantity->text = text;
    spaceByCharacter = 0.6f * h;
    if (!barQuantity) return;
    // With h 30, one character gives a 30 unit square, two give 36 and three give 54.
    const float w = text.size() <= 1 ? h : spaceByCharacter * static_cast<float>(text.size());
    barQuantity->SetSizeDelta(Vector2(w, h));
    barQuantity->SetAnchoredPosition(Vector2(h / 3.0f, h));
}

void UIItemInventory::TouchUIItem() {
    if (!petView) return;
    switch (mode) {
        case modeUIItem::MODE_ITEM: {
            UIPetView::currentItem = itemCatalog.name;
            if (animateTouch) {
                animateTouch->SetAnimToTarget();
                StartCoroutine(ShrinkBack(animateTouch->secondsToTarget));
            }
            // An item the pet can't use gets OK only. A worn item that is not consumable can be
            // removed; the rest can be used, so a consumable never offers removal.
            if (PetNeeds::ItemEnableForPet(itemCatalog.name)) {
                const ZukaPet* pet = PetNeeds::currentZukaPet();
                bool worn = false;
                if (pet)
                    for (const std::string& id : pet->activeItems) worn = worn || id == itemCatalog.name;
                if (!itemCatalog.consumable && worn)
                    petView->SetWindowsModeRemove();
                else
                    petView->SetWindowsModeUse();
            } else {
                petView->SetWindowsModeOK();
            }
            petView->SetInfoItemInExampleWindows(itemCatalog);
            petView->ShowWindowsConfirmation();
            break;
        }
        case modeUIItem::MODE_PLUS:
            // The inventory is closed before the store opens.
            petView->HideInventory();
            petView->ShowPetStore();
            break;
        case modeUIItem::MODE_EMPTY: break;
    }
}

Routine UIItemInventory::ShrinkBack(float seconds) {
    co_await Wait::Seconds(seconds);
    // Tested again because the animation may be gone after the wait.
    if (animateTouch) animateTouch->SetAnimToOrigin();
}

}  // namespace vandoria
