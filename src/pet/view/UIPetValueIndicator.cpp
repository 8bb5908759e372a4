/*
 * Runs a need bar from two sides. A coroutine begun in Start copies the current pet's level into
 * the fill once a second, and DoneItem starts a second coroutine that settles a used item. That
 * one waits for the back end's answer, then changes the stored inventory and the pet, and sends
 * the child's pet list on only after a success. The warnings are statics of the pet screen, so
 * every running bar writes the same three objects.
 */
#include "pet/view/UIPetValueIndicator.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "backend/endpoints/API_Child.h"
#include "core/children/ChildrenManager.h"
#include "core/view/ViewManager.h"
#include "pet/scene/PetsManager.h"
#include "core/pets/PetInventory.h"
#include "core/pets/PetItems.h"
#include "core/pets/PetNeeds.h"
#include "pet/view/UIPetOptionBar.h"
#include "pet/view/UIPetView.h"
#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(UIPetValueIndicator);

void UIPetValueIndicator::Start() {
    if (auto* option = GetComponent<UIPetOptionBar>()) petView = option->mainScript;
    StartCoroutine(Refresh());
}

void UIPetValueIndicator::OnDestroy() {
    // A bar made later may already have taken the slot, and its entry must survive this one's
    // removal.
    if (instance.get() == this) instance = nullptr;
}

Routine UIPetValueIndicator::Refresh() {
    while (true) {
        // The wait comes first in the loop, so the `continue` below still pauses for a second
        // instead of spinning while disconnected.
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
    // Levels run to 100 and the fill to 1, so a level of 45 gives 0.45.
    if (imgFill) imgFill->SetFillAmount(value / 100.0f);
}

void UIPetValueIndicator::ApplyWarnings() {
    const ZukaPet* pet = PetNeeds::currentZukaPet();
    if (!pet) return;
    auto show = [](const Ref<GameObject>& warning, bool on) {
        if (warning) warning->SetActive(on);
    };
    // The limits are inclusive and differ by need: a food level of 20 shows its warning, 20.5
    // hides it.
    show(UIPetView::asHealthWarning, pet->play <= 10.0f);
    show(UIPetView::asHungryWarning, pet->hungry <= 20.0f);
    show(UIPetView::asSleepWarning, pet->sleep <= 30.0f);
}

void UIPetValueIndicator::Touch() {
    if (!PetsManager::instance || !PetsManager::instance->petActiveInWorld) return;
    // Recorded before the banner is built, so that the bar the options belong to is known from
    // then on.
    PetsManager::instance->lastPetValueIndicator = this;
    if (petView) petView->BuildBannerOptionByClass(ItemClass());
}

void UIPetValueIndicator::DoneItem(const std::string& id) {
    std::optional<PetItem> petItem = PetItems::GetPetItem(id);
    const ZukaItemCatalog* entry = PetInventory::FoundZukaItemCatalogFromInfoBase(id);
    if (!entry || !entry->consumable) return;
    // The entry is passed by value, so the coroutine keeps its own copy across the wait and
    // doesn't depend on the catalogue's pointer.
    StartCoroutine(CallConsumeItem(*entry, std::move(petItem)));
}

Routine UIPetValueIndicator::CallConsumeItem(ZukaItemCatalog entry, std::optional<PetItem> petItem) {
    ZukaChild* child = ChildrenManager::CurrentChild();
    if (!child) co_return;
    API_Child& api = GetOrAddComponent<API_Child>(*this);
    // Stays 0, which counts as a failure below, unless the callback delivers a code.
    int code = 0;
    co_await API::WFRC(api.DELETE_Consume_Item(*child, entry), [&code](int c) { code = c; });
    if (code == 41) {
        if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
        co_return;
    }
    // The current pet is changed in place inside the child's pet list.
    ConsumeItem(entry.name, petItem);
    // By now the unit is taken and the need raised; other codes only skip sending the pets and
    // refreshing the bar.
    if (code != 1) co_return;
    if (std::vector<ZukaPet>* pets = PetNeeds::GetCurrentPetsChild())
        PetNeeds::CallUpdatePetsChild(ChildrenManager::GetCurrentIDChild(), *pets);
    if (petView) petView->RefreshStatusOptionBar();
}

void UIPetValueIndicator::ConsumeItem(const std::string& id, const std::optional<PetItem>& petItem) {
    // Taken before the checks below, so the unit goes even when there is no current pet or no item
    // record.
    PetInventory::LessItemInInventory(id, 1);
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
