/*
 * Lays out the pet screen and keeps it in step with the child's pet, the language and the view
 * mode. Start sizes the bars and publishes the effects and warnings as statics, through which
 * other classes reach them without holding the screen. Update then waits for a connection and a
 * current pet before it runs the setup that needs them, once. The bottom bar's sizes are worked
 * out in PrepareOptionBarBottom and applied in RefreshStatusOptionBar, which also decides which
 * option is open. A change of view mode is stored first and takes effect by loading the scene
 * again.
 */
#include "pet/view/UIPetView.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "activity/host/ActivityManager.h"
#include "backend/API.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/pets/PetInventory.h"
#include "core/pets/PetItems.h"
#include "core/pets/PetNeeds.h"
#include "core/view/ViewManager.h"
#include "pet/scene/PetsManager.h"
#include "pet/view/AlkaSeltzer.h"
#include "pet/view/UIPetOptionBar.h"
#include "pet/view/UIPetSelectorOption.h"
#include "pet/view/UIPetValueIndicator.h"
#include "ui/topbar/UIMain.h"
#include "util/orientation/NoGyro.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(UIPetView);

namespace {
UIMain* Bar() { return ViewManager::instance ? LinkOf<UIMain>(ViewManager::instance->uIMain) : nullptr; }

void SquareOf(Transform* t, float side, Vector2 at) {
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
        rt->SetSizeDelta(Vector2(side, side));
        rt->SetAnchoredPosition(at);
    }
}
}  // namespace

// The limits are inclusive: a width of 145 gives 0.7, 200 gives 0.8 and 201 gives 1.
float UIPetView::TopRightScale(float width) {
    if (width <= 145.0f) return 0.7f;
    if (width <= 200.0f) return 0.8f;
    return 1.0f;
}

void UIPetView::PlayFizz(ZukaPet::Need need) {
    // Needs other than play and food fall through to the sleep effect. The statics are null when
    // no pet screen runs, and then nothing plays.
    const Ref<AlkaSeltzer>& fizz = need == ZukaPet::Need::PLAY     ? asHealthEffect
                                   : need == ZukaPet::Need::HUNGRY ? asHungryEffect
                                                                   : asSleepEffect;
    if (fizz) fizz->Play();
}

void UIPetView::Start() {
    ViewManager* vm = ViewManager::instance;
    if (UIMain* bar = Bar()) bar->SetUIModePet();
    if (vm) {
        vm->ChangeSoundBackground();
        // Must be read before PrepareOptionBarBottom and SetCoinsInBanner, which choose their
        // percentages by it.
        isTablet = vm->IsTablet();
        vm->ReviewSizeDevice();
    }
    const float s = TopRightScale(ViewManager::canvasWidth);
    if (contTopRight) contTopRight->localScale = Vector3(s, s, s);
    PrepareOptionBarBottom();
    SetCoinsInBanner();
    ReviewModeView();
    changedLang = false;
    // Taking the language here keeps the first Update from seeing a change and emptying the store
    // for nothing.
    firstLang = DataManager::lang;
    if (DataManager::instance) DataManager::instance->LogScreen("pet_view");
    asHealthEffect = healthEffect;
    asHungryEffect = hungryEffect;
    asSleepEffect = sleepEffect;
    asHealthWarning = healthWarning;
    asHungryWarning = hungryWarning;
    asSleepWarning = sleepWarning;
    for (auto* warning : {healthWarning.get(), hungryWarning.get(), sleepWarning.get()})
        if (warning) warning->SetActive(false);
}

void UIPetView::OnDestroy() {
    // The effects and warnings go with the screen; their users find none afterwards.
    State& s = state();
    // The health effect stands for all six statics. If another pet screen has started meanwhile,
    // they already point at its objects and must be left alone.
    if (s.asHealthEffect.get() == healthEffect.get()) {
        s.asHealthEffect = s.asHungryEffect = s.asSleepEffect = nullptr;
        s.asHealthWarning = s.asHungryWarning = s.asSleepWarning = nullptr;
    }
}

void UIPetView::ReviewModeView() {
    ViewManager* vm = ViewManager::instance;
    if (vm)
        if (auto* banner = LinkOf<MessageBannerLink>(vm->bannerCompanion)) banner->HideMessageNow();
    PetsManager* manager = petsManager.get();
    // On a desktop there is no choice of mode: the top bar is shown and the button's parent, not
    // just its picture, is hidden.
    if (ViewManager::IsDesktop()) {
        ShowTopUI(true);
        if (manager) manager->inARMode = false;
        if (imgModeView && imgModeView->transform()->parent())
            imgModeView->transform()->parent()->gameObject()->SetActive(false);
        return;
    }
    // Any stored value other than "VR" counts as AR, here and in ChangeModeView.
    const bool vr = DataManager::MODE_VIEW_PET_APP == "VR";
    if (DataManager::instance) DataManager::instance->LogEvent("pet_view", "mode_view_enabled", vr ? "vr" : "ar");
    if (vr) ShowTopUI(true);
    if (manager) manager->inARMode = !vr;
    // Icon 0 is for AR and icon 1 for VR; a list of another length leaves the picture as it is.
    if (imgModeView && iconsModeView.size() == 2) imgModeView->sprite = iconsModeView[vr ? 1 : 0];
}

void UIPetView::ChangeModeView() {
    const std::string mode = DataManager::MODE_VIEW_PET_APP == "VR" ? "AR" : "VR";
    // Both the saved preference and the value in memory are set before the load, because the new
    // screen's Start reads the mode from memory through ReviewModeView.
    PlayerPrefs::SetString(DataManager::MODE_VIEW_PET, mode);
    DataManager::MODE_VIEW_PET_APP = mode;
    SceneManager::LoadScene(SceneName(SCENE::PetView));
}

void UIPetView::Update() {
    // Tried again every frame until the pet is there; `childSet` then stops further runs.
    if (!API::disconnect && PetNeeds::currentZukaPet() && !childSet) OneTimeSetup();
    if (DataManager::lang != firstLang) {
        firstLang = DataManager::lang;
        changedLang = true;
    }
    // The change is remembered in a flag because the new texts may arrive frames later; the store
    // is emptied only once they are ready.
    if (changedLang && DataManager::isTextAppReady) {
        changedLang = false;
        CleanStoreView();
    }
    UIMain* bar = Bar();
    if (!bar || !bar->contButtonsTopLeft) return;
    // Shown or fading: the views hold taps meanwhile.
    const bool storeShown =
        (cgPetInventoryView && cgPetInventoryView->blocksRaycasts) || (cgPetStoreView && cgPetStoreView->blocksRaycasts);
    if (storeShown)
        bar->contButtonsTopLeft->SetActive(false);
    else if (!bar->contButtonsTopLeft->activeSelf())
        bar->contButtonsTopLeft->SetActive(true);
}

void UIPetView::OneTimeSetup() {
    // Set before the work, so the setup isn't entered again on the next frame while the catalogue
    // request is still running.
    childSet = true;
    if (ActivityManager::instance) ActivityManager::instance->ShowButtonExit(false);
    if (!PetItems::petCatalog) DataManager::LoadPetCatalog();
    CatalogueFiles::LoadInfoBaseItemsData();
    if (PetInventory::itemCatalogs.empty()) StartCoroutine(FetchItemCatalogue());
    PetNeeds::BeginTimePetCycle();
    uIPetValueIndicators.clear();
    // Options without a need bar component are left out of the list.
    for (auto& option : optionsBar)
        if (option)
            if (auto* indicator = option->GetComponent<UIPetValueIndicator>())
                uIPetValueIndicators.emplace_back(indicator);
    PreparePetEnablesInSelector();
    ShowAvatarPetSelected();
}

void UIPetView::PrepareOptionBarBottom() {
    ViewManager* vm = ViewManager::instance;
    const float w = ViewManager::canvasWidth;
    const ORIENTATION_SCREEN orientation = vm ? vm->GetOrientation() : ORIENTATION_SCREEN::landscape;
    // A squared screen skips this block and keeps the sizes already in the fields, which start at
    // 0.
    if (orientation != ORIENTATION_SCREEN::squared) {
        // The bar takes a share of the canvas width. A landscape canvas of 1000 gives 200, which
        // is raised to 320; the height is then about 91.4, a normal option 64 and a selected one
        // about 82.3. In portrait the same canvas gives 700 on a phone and 400 on a tablet.
        const float p = orientation == ORIENTATION_SCREEN::landscape ? 20.0f : (isTablet ? 40.0f : 70.0f);
        // Never so small that an option is under a finger's 64 units.
        wBarBottom = std::max(w * p / 100.0f, MIN_BAR_WIDTH);
        hBarBottom = wBarBottom / 3.5f;
        sOptionNormal = 0.7f * hBarBottom;
        sOptionSelected = 0.9f * hBarBottom;
    }
    sOptionPetAvatarEnable = 0.55f * hBarBottom;
    if (barBottom) {
        barBottom->SetSizeDelta(Vector2(wBarBottom, hBarBottom));
        barBottom->SetAnchoredPosition(Vector2(0.0f, 0.15f * hBarBottom));
    }
    spaceX = 0.25f * wBarBottom;
    // Forgetting the open option makes the refresh treat a selected one as newly opened, so a new
    // layout doesn't close it.
    lastIndicatorOpen.clear();
    RefreshStatusOptionBar();
}

// This is more than a redraw: two calls in a row with the same touched and selected option first
// open it, then mark it for closing through `needHide`.
void UIPetView::RefreshStatusOptionBar() {
    posXOptionBar = 0.0f;
    needHide = false;
    // The options sit side by side, centred on the bar.
    const float start = -0.5f * spaceX * static_cast<float>(optionsBar.empty() ? 0 : optionsBar.size() - 1);
    for (std::size_t i = 0; i < optionsBar.size(); ++i) {
        UIPetOptionBar* option = optionsBar[i].get();
        if (!option) continue;
        // With four options and a spacing of 80, the start is -120 and the centres fall at -120,
        // -40, 40 and 120.
        if (i > 0) posXOptionBar += spaceX;
        float side = sOptionNormal;
        if (option->selected && option == lastOptionTouch.get()) {
            // A new name means the option has just been opened, so it grows. The same name means a
            // second touch: it keeps the normal size and its name is cleared, so a third touch
            // opens it again.
            if (lastIndicatorOpen != option->gameObject()->name) {
                lastIndicatorOpen = option->gameObject()->name;
                side = sOptionSelected;
            } else {
                needHide = true;
                lastIndicatorOpen.clear();
            }
        } else if (option->selected && !lastOptionTouch) {
            // Selected without any touch so far: it is enlarged, but its name isn't recorded, so
            // the first real touch opens it rather than closing it.
            side = sOptionSelected;
        } else {
            option->selected = false;
        }
        SquareOf(option->transform(), side, Vector2(start + posXOptionBar, 0.0f));
    }
    // The list of pets stays open only while the switcher's own option is the one touched last.
    if (avatarSelector && lastOptionTouch.get() != avatarSelector->uIPetOptionBar.get())
        avatarSelector->ShowPetsOptionsEnable(false);
}

void UIPetView::SetNormalBar() {
    // With nothing selected, the refresh gives the options their normal size and can't take either
    // opening branch, so `needHide` ends false.
    for (auto& option : optionsBar)
        if (option) option->selected = false;
    RefreshStatusOptionBar();
}

void UIPetView::PreparePetEnablesInSelector() {
    // Entries stack upwards from the switcher: for a side of 50 the first sits at 80, and the
    // following ones at 140 and 200.
    spaceYAvatar = 1.6f * sOptionPetAvatarEnable;
    if (!API::disconnect && avatarSelector && uiPetAvatar) {
        std::vector<ZukaPet>* pets = PetNeeds::GetCurrentPetsChild();
        // The conditional yields a temporary copy of the list, empty when there is none, so the
        // loop doesn't walk the child's own list while entries are made.
        for (const ZukaPet& pet : pets ? *pets : std::vector<ZukaPet>{}) {
            UIPetSelectorOption* entry = uiPetAvatar(
                avatarSelector->petsEnables ? avatarSelector->petsEnables->transform() : avatarSelector->transform());
            if (!entry) continue;
            SquareOf(entry->transform(), sOptionPetAvatarEnable, Vector2(0.0f, spaceYAvatar));
            spaceYAvatar += 1.2f * sOptionPetAvatarEnable;
            entry->petID = pet.petType.name;
            entry->petView = this;
            // The first picture whose name contains the pet's ID wins; without a match the entry
            // keeps the picture it was made with.
            for (const auto& sprite : imagesAvatar)
                if (sprite && sprite->name.find(entry->petID) != std::string::npos) {
                    if (entry->imgAvatar) entry->imgAvatar->sprite = sprite;
                    break;
                }
            entry->ReviewPetSelected();
            uIPetSelectorOptions.emplace_back(entry);
        }
    }
    if (avatarSelector) avatarSelector->ShowPetsOptionsEnable(false);
}

void UIPetView::SetCoinsInBanner() {
    ZukaChild* child = ChildrenManager::CurrentChild();
    if (textCoin) textCoin->text = std::to_string(child ? child->coins : 0);
    if (!bannerCoin) return;
    ViewManager* vm = ViewManager::instance;
    const ORIENTATION_SCREEN orientation = vm ? vm->GetOrientation() : ORIENTATION_SCREEN::landscape;
    const float w = ViewManager::canvasWidth;
    if (orientation == ORIENTATION_SCREEN::squared) {
        bannerCoin->SetSizeDelta(Vector2(0.0f, 0.0f));
    } else {
        // On a canvas 1000 wide the banner is 30 high in landscape, and otherwise 55 on a tablet
        // or 120 on a phone.
        const float p = orientation == ORIENTATION_SCREEN::landscape ? 3.0f : (isTablet ? 5.5f : 12.0f);
        bannerCoin->SetSizeDelta(Vector2(60.0f, w * p / 100.0f));
    }
    // Only the horizontal offset is reset; the height set in the scene is kept.
    Vector2 at = bannerCoin->anchoredPosition();
    bannerCoin->SetAnchoredPosition(Vector2(0.0f, at.y));
}

void UIPetView::ShowTopUI(bool show) {
    ViewManager* vm = ViewManager::instance;
    // The flag makes repeated calls harmless. It starts false, so hiding before the first showing
    // does nothing.
    if (show && !isShowingTopUI) {
        if (vm) vm->ShowUIMain();
        if (cgContTopRight) cgContTopRight->alpha = 1.0f;
        isShowingTopUI = true;
    } else if (!show && isShowingTopUI) {
        if (vm) vm->HideUIMain();
        if (cgContTopRight) cgContTopRight->alpha = 0.0f;
        isShowingTopUI = false;
    }
}

void UIPetView::EnableGyro(bool act) {
    if (!noGyroLooked) {
        // Set whether or not the component is found, so the search happens once and a miss is not
        // tried again.
        noGyroLooked = true;
        PetsManager* manager = PetsManager::instance.get();
        if (manager && manager->gyroTransform) noGyro = manager->gyroTransform->GetComponent<NoGyro>();
    }
    if (noGyro) noGyro->SetEnabled(act);
}

SpritePtr UIPetView::GetImageAvatarPetSelected() const {
    if (API::disconnect) return nullptr;
    // An empty selection must be ruled out, since searching for an empty string succeeds in any
    // name and would return the first picture.
    for (const auto& sprite : imagesAvatar)
        if (sprite && !PetNeeds::currentPetSelected.empty() &&
            sprite->name.find(PetNeeds::currentPetSelected) != std::string::npos)
            return sprite;
    return nullptr;
}

void UIPetView::ShowAvatarPetSelected() {
    // Without a matching picture, or while disconnected, the old avatar stays.
    if (avatarSelector && avatarSelector->imgAvatar)
        if (SpritePtr sprite = GetImageAvatarPetSelected()) avatarSelector->imgAvatar->sprite = sprite;
}

void UIPetView::RefreshCheckmarksPetSelected() {
    for (auto& option : uIPetSelectorOptions)
        if (option) option->ReviewPetSelected();
}

void UIPetView::InstantiatePet(const std::string& petID) {
    if (petsManager) petsManager->InstantiatePet(petID);
}

void UIPetView::ShowBannerItemsOptions() {
    // The flag is set even when the scene has no group to show, so it records the request rather
    // than the visible state.
    showingBannerItemsOptions = true;
    if (cgBannerItemsOptions) {
        cgBannerItemsOptions->alpha = 1.0f;
        cgBannerItemsOptions->blocksRaycasts = cgBannerItemsOptions->interactable = true;
    }
}

void UIPetView::HideBannerItemsOptions() {
    showingBannerItemsOptions = false;
    // Hidden options take no taps.
    if (cgBannerItemsOptions) {
        cgBannerItemsOptions->alpha = 0.0f;
        cgBannerItemsOptions->blocksRaycasts = cgBannerItemsOptions->interactable = false;
    }
}

void UIPetView::SetARCameraConfiguration() {
    Camera* cam = Camera::main();
    if (!cam) return;
    // The field of view is not touched here, unlike in the VR setup.
    cam->nearClipPlane = 0.05f;
    cam->farClipPlane = 2000.0f;
    cam->allowHDR = false;
}

void UIPetView::SetVRCameraConfiguration() {
    Camera* cam = Camera::main();
    if (!cam) return;
    // Sets every value the AR setup changes, plus the field of view, so it can follow that setup
    // on the same camera.
    cam->fieldOfView = 60.0f;
    cam->nearClipPlane = 0.03f;
    cam->farClipPlane = 1000.0f;
    cam->allowHDR = true;
}

}  // namespace vandoria
