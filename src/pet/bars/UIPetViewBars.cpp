// The pet screen's item-options banner of a need bar: the owned items of the bar's class that
// fit the pet, or the empty-inventory message that points at the store.
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include "backend/API.h"
#include "core/data/DataManager.h"
#include "core/pets/PetInventory.h"
#include "core/pets/PetItems.h"
#include "core/pets/PetNeeds.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "pet/bars/UIPetItemOption.h"
#include "pet/view/UIPetView.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

using namespace engine;

namespace {
// Serves both as the sound file's name and as the key of the companion text.
constexpr const char* EMPTY_KEY = "companion_pet_empty_item_inventory";

// Returns the part between the first two underscores, or up to the end when there is only one:
// pet_dog_bone gives dog. Without an underscore the result is empty.
std::string KindOf(const std::string& id) {
    const std::size_t a = id.find('_');
    if (a == std::string::npos) return "";
    const std::size_t b = id.find('_', a + 1);
    return id.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}
}  // namespace

// Compares the kind in both ids, so pet_cat_milk fits pet_cat_1 but not pet_dog_1. With the back
// end off the pet's kind is empty and only items of kind all pass; the check for an empty item
// kind stops two empty kinds from matching.
bool UIPetView::ItemForCurrentPet(const std::string& id) {
    const std::string pet = API::disconnect ? std::string() : KindOf(PetNeeds::currentPetSelected);
    const std::string item = KindOf(id);
    return item == "all" || (!item.empty() && item == pet);
}

// Rebuilds the banner from nothing: it is hidden first, and shown again at the end only if at
// least one button was made.
void UIPetView::BuildBannerOptionByClass(ClassPetItem itemClass) {
    petItemsClassSelected.clear();
    HideBannerItemsOptions();
    const float c = 0.8f * hBarBottom;
    if (contItemsOptions) {
        contItemsOptions->SetSizeDelta(Vector2(ViewManager::canvasWidth, c));
        contItemsOptions->SetAnchoredPosition(Vector2(0.0f, 2.0f * c));
    }
    if (!PetItems::petCatalog) DataManager::LoadPetCatalog();
    for (const PetItem& item : PetItems::GetAllPetItems())
        if (item.classPetItem == itemClass && ItemForCurrentPet(item.id)) petItemsClassSelected.push_back(item);
    // Buttons left from an earlier class are switched off, so they do not appear among the new
    // ones.
    if (listPetItemOptions)
        for (Transform* option : listPetItemOptions->children()) option->gameObject()->SetActive(false);
    // Widths follow from f. With f at 80 and three matching items the list is 320 wide, and the
    // buttons stand at x 40, 140 and 240.
    const float f = 0.8f * sOptionNormal;
    float x = f / 2.0f;
    if (listPetItemOptions)
        listPetItemOptions->SetSizeDelta(
            Vector2(f + f * static_cast<float>(petItemsClassSelected.size()), isTablet ? 0.75f * c : c));
    int made = 0;
    for (const PetItem& item : petItemsClassSelected) {
        // The selected list also holds items the user does not own; those get no button and leave
        // no gap.
        if (!PetInventory::HaveItemInInventory(item.id)) continue;
        UIPetItemOption* option = objUIPetItemOption ? objUIPetItemOption(listPetItemOptions.get()) : nullptr;
        if (!option) continue;
        // Counted only once a button exists, so a missing button source ends in the
        // empty-inventory message as well.
        ++made;
        option->gameObject()->name = item.id;
        option->petView = this;
        option->petItem = item;
        option->hasPetItem = true;
        if (const ZukaItemCatalog* entry = PetInventory::FoundZukaItemCatalogFromInfoBase(item.id))
            option->itemCatalog = *entry;
        if (option->imageItem)
            if (SpritePtr s = ItemSprite(item.id)) option->imageItem->sprite = s;
        if (auto* rt = dynamic_cast<RectTransform*>(option->transform())) {
            rt->SetSizeDelta(Vector2(f, f));
            rt->SetAnchoredPosition(Vector2(x, 0.0f));
        }
        x += 1.25f * f;
    }
    if (made == 0)
        NotItemsInInventory();
    else if (!needHide)
        ShowBannerItemsOptions();
}

void UIPetView::NotItemsInInventory() {
    const std::string path =
        "Companion/Sounds/Instructions/" + std::string(LanguageName(DataManager::lang)) + "/" + EMPTY_KEY;
    if (AudioClipPtr clip = LoadAudioClip(path)) {
        ViewManager* vm = ViewManager::instance;
        if (vm && vm->audioSource) {
            vm->audioSource->clip = clip;
            vm->audioSource->Play();
        }
        if (UICompanionMessage* banner = vm ? LinkOf<UICompanionMessage>(vm->bannerCompanion) : nullptr) {
            banner->SetBannerWhite();
            banner->SetText(DataManager::GetTextCompanion(EMPTY_KEY), false);
            banner->ShowMessage(clip->length + 1.0f);
        }
        ShowTopUI(false);
        StartCoroutine(ShowTopUIAfter(static_cast<int>(clip->length + 1.0f) + 1));
    }
    if (handHintStore) handHintStore->StartCoroutine(handHintStore->ShowHandHint(1));
}

Routine UIPetView::ShowTopUIAfter(int seconds) {
    co_await Wait::Seconds(static_cast<float>(seconds));
    ShowTopUI(true);
}

}  // namespace vandoria
