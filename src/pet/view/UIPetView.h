#pragma once
// The pet screen over the 3D pet: the top bar in pet mode, the top-right container, the coin
// banner, the view-mode button and the bottom bar with the three need bars and the pet
// switcher. It does nothing with the pet until the child's current pet is known.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "backend/records/ZukaPet.h"
#include "core/Links.h"
#include "core/pets/PetCatalog.h"
#include "core/text/LanguageCode.h"

namespace vandoria {

class AlkaSeltzer;
class NoGyro;
class PetsManager;
class UIPetOptionBar;
class UIPetSelectorOption;
class UIPetValueIndicator;

class UIPetView : public engine::Behaviour, public PetViewLink {
public:
    enum class inTab : int { inStore = 0, inInventory = 1 };
    static inline const std::string pathSprite = "Pets/Pet Store/Images/";
    // The bottom bar's least width: its options stay 64 units or more.
    static constexpr float MIN_BAR_WIDTH = 320.0f;

    struct State {
        inTab currentTab = inTab::inStore;
        // The item touched last in the item options or the inventory.
        std::string currentItem;
        engine::Ref<AlkaSeltzer> asHealthEffect, asHungryEffect, asSleepEffect;
        engine::Ref<engine::GameObject> asHealthWarning, asHungryWarning, asSleepWarning;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline inTab& currentTab = state().currentTab;
    static inline std::string& currentItem = state().currentItem;
    static inline engine::Ref<AlkaSeltzer>& asHealthEffect = state().asHealthEffect;
    static inline engine::Ref<AlkaSeltzer>& asHungryEffect = state().asHungryEffect;
    static inline engine::Ref<AlkaSeltzer>& asSleepEffect = state().asSleepEffect;
    static inline engine::Ref<engine::GameObject>& asHealthWarning = state().asHealthWarning;
    static inline engine::Ref<engine::GameObject>& asHungryWarning = state().asHungryWarning;
    static inline engine::Ref<engine::GameObject>& asSleepWarning = state().asSleepWarning;

    engine::Ref<PetsManager> petsManager;
    engine::Ref<engine::RectTransform> contTopRight;
    engine::Ref<engine::CanvasGroup> cgContTopRight;
    engine::Ref<engine::Text> textCoin;
    engine::Ref<engine::RectTransform> bannerCoin;
    engine::Ref<engine::Image> imgModeView;
    std::vector<engine::SpritePtr> iconsModeView;
    engine::Ref<engine::RectTransform> barBottom;
    std::vector<engine::Ref<UIPetOptionBar>> optionsBar;
    engine::Ref<UIPetSelectorOption> avatarSelector;
    // Makes one pet entry of the switcher under a parent.
    std::function<UIPetSelectorOption*(engine::Transform*)> uiPetAvatar;
    std::vector<engine::SpritePtr> imagesAvatar;
    engine::Ref<AlkaSeltzer> healthEffect, hungryEffect, sleepEffect;
    engine::Ref<engine::GameObject> healthWarning, hungryWarning, sleepWarning;
    engine::Ref<engine::CanvasGroup> cgBannerItemsOptions;
    engine::Ref<engine::CanvasGroup> cgInventoryView, cgStoreView;
    engine::Ref<engine::RectTransform> storeGrid;

    bool isTablet = false;
    bool childSet = false;
    LANGUAGE firstLang = LANGUAGE::ES;
    bool changedLang = false;
    bool isShowingTopUI = false;
    std::vector<engine::Ref<UIPetValueIndicator>> uIPetValueIndicators;
    std::vector<engine::Ref<UIPetSelectorOption>> uIPetSelectorOptions;
    engine::Ref<UIPetOptionBar> lastOptionTouch;
    std::string lastIndicatorOpen;
    bool needHide = false;
    float wBarBottom = 0, hBarBottom = 0, sOptionNormal = 0, sOptionSelected = 0, sOptionPetAvatarEnable = 0,
          posXOptionBar = 0, spaceX = 0, spaceYAvatar = 0;
    engine::Ref<NoGyro> noGyro;
    bool noGyroLooked = false;
    bool showingBannerItemsOptions = false;

    // The top-right container's scale for a canvas width.
    static float TopRightScale(float width);

    // Called before the first update: pet-mode top bar, layouts, view mode, statics.
    void Start() override;
    // Called every frame: the one-time setup, the language watch, the top-left buttons.
    void Update() override;
    // Called when removed: the statics that point at this screen are cleared.
    void OnDestroy() override;

    void ReviewModeView();
    void ChangeModeView();
    void PrepareOptionBarBottom();
    void RefreshStatusOptionBar();
    void SetNormalBar();
    void PreparePetEnablesInSelector();
    void SetCoinsInBanner();
    void ShowTopUI(bool show);
    void EnableGyro(bool act);
    engine::SpritePtr GetImageAvatarPetSelected() const;
    void ShowBannerItemsOptions();
    void HideBannerItemsOptions();
    // The store grid is emptied, so that the next opening builds it with the current texts.
    void CleanStoreView();
    void SetARCameraConfiguration();
    void SetVRCameraConfiguration();

    // PetViewLink: the switcher follows the active pet.
    void RefreshCheckmarksPetSelected() override;
    void ShowAvatarPetSelected() override;
    void InstantiatePet(const std::string& petID) override;

    // The fizz of the bar of a need, when a pet screen runs.
    static void PlayFizz(ZukaPet::Need need);

private:
    void OneTimeSetup();
};

}  // namespace vandoria
