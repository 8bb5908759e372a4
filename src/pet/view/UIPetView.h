#pragma once
// The pet screen over the 3D pet: the top bar in pet mode, the top-right container, the coin
// banner, the view-mode button and the bottom bar with the three need bars and the pet
// switcher. It does nothing with the pet until the child's current pet is known.
#include <functional>
#include <optional>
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

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/scene/Routine.h"

#include "backend/records/ZukaItem.h"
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
class UIHandMove;
class UIItemInventory;
class UIPetItemActived;
class UIPetItemOption;
class UIPetItemStore;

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

    // Store and inventory (scene links).
    engine::Ref<engine::CanvasGroup> cgPetStoreView, cgPetInventoryView;
    engine::Ref<engine::CanvasGroup> cgWindowsConfirmation, cgWindowsNotCoin;
    engine::Ref<engine::RectTransform> windowsItemConfimation, windowsNotCoin;
    engine::Ref<engine::GameObject> buttonBuy, buttonUse, buttonRemove, buttonOK;
    engine::Ref<UIPetItemStore> uIPetItemWindowsConfirmation;
    engine::Ref<engine::Text> textDescriptionItem;
    engine::Ref<engine::RectTransform> tabStore, tabInventory;
    engine::Ref<engine::Image> imgTabStore, imgTabInventory;
    engine::Color greenTab = engine::Color(0.35f, 0.78f, 0.36f, 1.0f);
    engine::Color transparentTab = engine::Color(1.0f, 1.0f, 1.0f, 0.55f);
    engine::Ref<engine::RectTransform> lineBlueBottom, bannerBlue;
    engine::Ref<engine::RectTransform> scrollView, viewport, listPetItemStore;
    // Templates: a row, a card and a filler card of the store; a slot of the inventory; an
    // entry of the worn-items banner; an option of the item-options banner.
    std::function<engine::RectTransform*(engine::Transform*)> rowContainer;
    std::function<UIPetItemStore*(engine::Transform*)> uiPetItemStore;
    std::function<engine::RectTransform*(engine::Transform*)> uiPetItemStoreFill;
    engine::Ref<engine::RectTransform> contentListItemsInv;
    std::function<UIItemInventory*(engine::Transform*)> uiItemInvObj;
    engine::Ref<engine::RectTransform> listPetItemActives;
    std::function<UIPetItemActived*(engine::Transform*)> uiPetItemActived;
    engine::Ref<UIHandMove> handHintPutPet, handHintStore;
    engine::AudioClipPtr buyItemEffect;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Light> lightARCamera;
    engine::Ref<engine::GameObject> previewPetObj;
    engine::Ref<engine::Transform> petPreviewHotSpot;

    // Store and inventory state.
    std::optional<ZukaItemCatalog> itemCatalogSelected;
    bool doneStoreView = false;
    std::vector<engine::Ref<UIPetItemStore>> listUIItemsStore;
    std::vector<int> listPricesItemsStore;
    // Whether each recorded card is shown buyable, so that a refresh touches only the cards
    // whose state changes.
    std::vector<char> listEnabledItemsStore;
    int numColumns = 4, numRows = 0, indexColumn = 0, indexRow = 0;
    engine::Ref<engine::RectTransform> uiRow, uiRowInv;
    float hCard = 0, widthRectContent = 0, spaceTopInit = 0, wBanner = 0, hBanner = 0, wWindows = 0, hWindows = 0,
          wTab = 0, hTabNormal = 0;
    bool enableTabStore = true, enableTabInventory = false;
    float sizeItem = 0, hRowContainer = 0, sizeBar = 0;
    // A purchase is on its way: the buy button waits for its answer.
    bool buyingItem = false;

    // Item-options banner.
    engine::Ref<engine::RectTransform> contItemsOptions, listPetItemOptions;
    std::function<UIPetItemOption*(engine::Transform*)> objUIPetItemOption;
    std::vector<PetItem> petItemsClassSelected;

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

    // Store and inventory.
    void ShowPetStore();
    void BuildStoreView();
    void SetInfoItem(const ZukaItemCatalog& item, UIPetItemStore* card, bool inWindow);
    void HaveCoinsToBuy(UIPetItemStore* card, int price);
    void RefreshEnableItemsStore();
    void SetInfoItemInExampleWindows(const ZukaItemCatalog& item);
    void SetWindowsModeBuy();
    void SetWindowsModeUse();
    void SetWindowsModeRemove();
    void SetWindowsModeOK();
    void ShowWindowsConfirmation();
    void HideWindowsConfirmation();
    void ShowWindowsNotCoin();
    void HideWindowsNotCoin();
    void BuyPetItem();
    void PlayToGetCoin();
    void TouchTabStore();
    void TouchTabInventory();
    void ResetTabs();
    void SetTabStoreSelected();
    void SetTabInventorySelected();
    void ShowPetInventory();
    void HideInventory();
    void BuildInventoryView();
    void BuildBannerItemsRefresh();
    void UseItemInventory();
    void RemoveItemInventory();
    void ItemOK();
    void CloseViewsStoreInventory();
    void HideStore();
    // The store and inventory views and their two windows fade in and out over this time;
    // while they fade they hold taps (block, not interactable).
    static constexpr float VIEW_FADE_SECONDS = 0.5f;
    // The sprite "Pets/Pet Store/Images/<id>", or none.
    static engine::SpritePtr ItemSprite(const std::string& id);

    // Need bars' item options.
    void BuildBannerOptionByClass(ClassPetItem itemClass);
    static bool ItemForCurrentPet(const std::string& id);
    void NotItemsInInventory();

    // Where the not-enough-coins window's play button finds the current world's key; set by
    // the application (empty elsewhere).
    struct Sources {
        std::function<std::string()> currentWorldKey;
    };
    static Sources& sources() { return engine::StaticReset::Of<Sources>(); }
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
    engine::Routine CallBuyItem(ZukaItemCatalog item);
    // The shop's catalogue from the back end, when none is stored yet.
    engine::Routine FetchItemCatalogue();
    engine::Routine ShowTopUIAfter(int seconds);
    void FadeView(engine::CanvasGroup* cg, engine::Coroutine& running, bool show);
    engine::Routine FadeViewOver(engine::Ref<engine::CanvasGroup> cg, bool show);
    engine::Coroutine fadeStore_, fadeInventory_, fadeConfirmation_, fadeNotCoin_;
};

}  // namespace vandoria
