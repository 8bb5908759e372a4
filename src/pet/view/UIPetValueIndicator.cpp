#include "pet/view/UIPetValueIndicator.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "core/pets/PetInventory.h"
#include "core/pets/PetItems.h"
#include "core/pets/PetNeeds.h"
#include "pet/view/UIPetOptionBar.h"
#include "pet/view/UIPetView.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(UIPetValueIndicator);

void UIPetValueIndicator::Start() {
    if (auto* option = GetComponent<UIPetOptionBar>()) petView = option->mainScript;
    StartCoroutine(Refresh());
}

void UIPetValueIndicator::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

Routine UIPetValueIndicator::Refresh() {
    while (true) {
        co_await Wait::Seconds(1.0f);
        if (API::disconnect) continue;
        if (const ZukaPet* pet = PetNeeds::currentZukaPet()) {
            switch (valueIndicator) {
                case INDICATOR::PLAY: ChangeValueFilled(pet->play); break;
                case INDICATOR::HUNGRY: ChangeValueFilled(pet->hungry); break;
                case INDICATOR::SLEEP: ChangeValueFilled(pet->sleep); break;
            }
        }
        ApplyWarnings();
    }
}

void UIPetValueIndicator::ChangeValueFilled(float value) {
    if (imgFill) imgFill->SetFillAmount(value / 100.0f);
}

void UIPetValueIndicator::ApplyWarnings() {
    const ZukaPet* pet = PetNeeds::currentZukaPet();
    if (!pet) return;
    auto show = [](const Ref<GameObject>& warning, bool on) {
        if (warning) warning->SetActive(on);
    };
    show(UIPetView::asHealthWarning, pet->play <= 10.0f);
    show(UIPetView::asHungryWarning, pet->hungry <= 20.0f);
    show(UIPetView::asSleepWarning, pet->sleep <= 30.0f);
}

void UIPetValueIndicator::DoneItem() {
    const std::string id = UIPetView::currentItem;
    const std::optional<PetItem> petItem = PetItems::GetPetItem(id);
    const ZukaItemCatalog* entry = PetInventory::FoundZukaItemCatalogFromInfoBase(id);
    if (!entry || !entry->consumable) return;
    // Kept on the device: the consumption request to the back end is not sent from here yet.
    if (!PetInventory::LessItemInInventory(id, 1)) return;
    ZukaPet* pet = PetNeeds::currentZukaPet();
    if (!pet || !petItem) return;
    const int effect = static_cast<int>(petItem->effect);
    if (valueIndicator == INDICATOR::HUNGRY) {
        pet->AddFood(effect);
        ChangeValueFilled(pet->hungry);
    } else if (valueIndicator == INDICATOR::PLAY) {
        pet->AddPlay(effect);
        ChangeValueFilled(pet->play);
    }
}

}  // namespace vandoria
