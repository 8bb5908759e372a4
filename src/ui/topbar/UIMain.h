#pragma once
// The top bar kept for the whole run on the view service's object (ViewManager::uIMain):
// the child's badge and coins, the language pop-up, the music switch and the buttons for
// going back, the pet, the 3D view, the passports and the daily rewards. Each scene that
// shows it sets its mode (home, world or pet) when it starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/Links.h"
#include "core/text/LanguageCode.h"
#include "ui/buttons/UICoinsIndicator.h"
#include "ui/hints/UIHandMove.h"
#include "ui/hud/UIAvatarWorldView.h"
#include "ui/seasons/UIWindowsSeasonEaster.h"
#include "ui/topbar/UIButtonLang.h"
#include "ui/topbar/UILanguageIcon.h"
#include "ui/topbar/UIMainButtonBack.h"
#include "ui/topbar/UISwitch.h"

namespace vandoria {

class UIMenuHouses;

class UIMain : public engine::Behaviour, public TopBarLink {
public:
    enum class MODE_UI_MAIN : int { Home = 0, Pet = 1, World = 2 };

    struct State {
        float scaler = 1.0f;
        MODE_UI_MAIN currentMode = MODE_UI_MAIN::Home;
        bool isOpeningDailyReward = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // Scale of the three button containers (0.7, 0.8 or 1); read by the badge layout.
    static inline float& scaler = state().scaler;
    static inline MODE_UI_MAIN& currentMode = state().currentMode;
    // The daily-reward canvas was opened from the bar; touching a house opens nothing.
    static inline bool& isOpeningDailyReward = state().isOpeningDailyReward;

    engine::Ref<engine::Canvas> canvasUIMain;
    engine::Ref<engine::Image> btLanguageMain, btLanguageOpt;
    engine::Ref<UIButtonLang> main, opt;
    engine::Ref<engine::GameObject> btView3D, btPetSelector, btPassport, btSkipTutorial, btDailyRewards, btSeason;
    bool displayLanguages = false;  // the next touch of the language button opens the pop-up
    engine::Ref<engine::GameObject> windowsLanguages;
    engine::Ref<engine::GameObject> contButtonsTop, contButtonsTopLeft, contButtonsBottomRight;
    engine::Ref<engine::Text> textLangMain, textLangOpt;
    engine::Ref<engine::GameObject> courseLash;
    engine::Color greenNuvix = engine::Color(0.08627451f, 0.8f, 0.5647059f, 1.0f);
    engine::Ref<UIAvatarWorldView> avatar;
    engine::Ref<UICoinsIndicator> coinsIndicator;
    bool forceLanguageRefresh = true;
    std::vector<UILanguageIcon> languagesSprites;
    engine::Ref<engine::Image> imgButtonLanguageIcon;
    engine::Ref<UISwitch> switchSound;
    // Makes the pet selection screen (set by the pet subsystem); unset, none is made.
    std::function<engine::GameObject*()> canvasPetSelector;
    std::vector<std::shared_ptr<engine::Sprite>> iconsPets;  // named "<pet id>_avatar"
    // Makes the Easter window under `parent` (set by the application); unset, none is made.
    std::function<UIWindowsSeasonEaster*(engine::Transform* parent)> windowsSeasonEaster;
    engine::Ref<UIWindowsSeasonEaster> uIWindowsSeasonEaster;  // made on first use, then kept
    engine::Ref<engine::Image> imgIconPet;
    engine::Ref<UIMainButtonBack> uIMainButtonBack;
    engine::Ref<engine::RectTransform> buttonBack;
    engine::Ref<engine::RectTransform> avatarChildContainer;
    float initXPos = 6.5f;
    // The passport step of the world onboarding: its hint hands, overlay, book and pop-up.
    engine::Ref<UIHandMove> uIHandTouchPassportButton, uIHandTouchPassport, uIHandMovePassportGridClose;
    engine::Ref<engine::CanvasGroup> canvasGroupOnboarding;
    engine::Ref<engine::GameObject> passportBookOnboarding;
    engine::Ref<engine::Animator> anim;  // enabled 1.6 s after the overlay opens

    // Called before the first update: scales the containers and refreshes.
    void Start() override;
    // Called when enabled / disabled: (un)subscribes to scene loads, starts / stops UpdateCR.
    void OnEnable() override;
    void OnDisable() override;
    // Called every frame after the updates: a bar faded out to nothing takes no taps, so it
    // never catches a tap meant for the scene under it.
    void LateUpdate() override;

    void RefreshUIMain();
    void SetUIModeHome();
    void SetUIModeWorld();
    void SetUIModePet();
    void PlaySoundBackground() override;
    void StopSoundBackground() override;
    void HideSkipTutorialButton() override;

    // ---- Languages -----------------------------------------------------------------------
    void ReviewLanguage();
    void SetLanguage(LANGUAGE lang);
    // The language button: opens or closes the pop-up.
    void DisplayLanguages();
    void WorkLanguages();
    void HideLanguages();
    engine::Routine HideLanguages(bool wait);
    // A choice in the pop-up.
    void SetLang(LANGUAGE lang);
    void RefreshValuesInMenuHouses();
    bool LanguagesOpen() const { return windowsLanguages && windowsLanguages->activeSelf(); }

    // ---- Music ---------------------------------------------------------------------------
    void ReviewSoundBackgroud();
    void ChangeSoundBackground();
    void SetSoundBackground(bool resp);
    void DisableSoundBackground();
    void EnableSoundBackground();

    // ---- Child and buttons ---------------------------------------------------------------
    void ChangeUIZukaChildData();
    void RefreshIconPet();
    void GoToPet();
    void CreateViewPetSelection();
    void SwitchCameraMode();
    void DisplayPassports();
    void DisplayDailyReward();
    // The Easter window on its first view (after the onboarding), or on its redeem view.
    void DisplaySeasonWindows();
    void DisplaySeasonWindowsEasterRedeem();
    // Shows or hides the onboarding's passport overlay.
    void DisplayPassportOnboarding(bool display);
    engine::Routine LaunchPopUpAnim();
    void ResizeViewUIMain();
    void DoByChangeScene();

private:
    engine::Routine UpdateCR();
    void OnSceneLoaded(const std::string& name);
    void CloseLanguagesNow();
    static UIMenuHouses* Menu();
    const UILanguageIcon* GetLanguageIcon(LANGUAGE lang) const;
    // The Easter window, made when it is not there yet; null without a maker.
    UIWindowsSeasonEaster* SeasonWindows();

    // On a screen too narrow for one row, the middle buttons go down a row clear of the
    // badge and coins instead of over them.
    void KeepTopRowClear();

    int sceneLoadedId_ = 0;
    float topRowDrop_ = 0.0f;  // how far the middle buttons went down
    engine::Coroutine updateCR_;
    bool sortingRaised_ = false;  // the pop-up raised the bar over the houses menu
};

}  // namespace vandoria
