/*
 * Runs the top bar: the buttons shown in each mode, the language and its pop-up, the background
 * music, the child's name and coins, and what the buttons do. Start lays the bar out and fills it;
 * a scene load shows it and reviews the music; a one-second loop reapplies the language after a
 * stay in other scenes. Language and music settings live in DataManager, and the methods here
 * bring the bar, the texts and the audio sources in line with them. The pop-up depends on two
 * flags, displayLanguages and sortingRaised_, which the opening and closing code must change
 * together with the window and the canvas orders.
 */
#include "ui/topbar/UIMain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

#include "backend/API.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/pets/PetNeeds.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/seasons/SeasonEvents.h"
#include "ui/topbar/WorldOnboardingLink.h"

namespace vandoria {

ENGINE_COPYABLE(UIMain);

using engine::Debug;

namespace {

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

bool InMenu() { return ActiveScene() == "MenuHouses"; }

// The world scene's name comes from the view manager, so without one the answer is false.
bool InWorld() { return ViewManager::instance && ActiveScene() == ViewManager::instance->GetWorldScene(); }

bool IsPetScene(const std::string& s) {
    return s == "PetView" || s == "PetViewArCore" || s == "PetViewArFallback" || s == "PetViewArKit" ||
           s == "PetViewVR";
}

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

// Null without a view manager. A non-null source therefore also proves that ViewManager::instance
// exists, which the music code relies on.
engine::AudioSource* Intro() { return ViewManager::instance ? ViewManager::instance->soundIntro.get() : nullptr; }
engine::AudioSource* WorldMusic() { return ViewManager::instance ? ViewManager::instance->soundWorld.get() : nullptr; }

void Stop(engine::AudioSource* s) {
    if (s && s->isPlaying()) s->Stop();
}

}  // namespace

// Looked up afresh at each call, because the menu belongs to a scene that comes and goes. Null
// when there is no object named "Canvas" or it has no UIMenuHouses.
UIMenuHouses* UIMain::Menu() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    return canvas ? canvas->GetComponent<UIMenuHouses>() : nullptr;
}

void UIMain::Start() {
    ResizeViewUIMain();
    RefreshUIMain();
}

void UIMain::OnEnable() {
    // The handler captures this bar, so OnDisable must remove it by the kept id; otherwise a later
    // scene load would call into a bar that is disabled or gone.
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    updateCR_ = StartCoroutine(UpdateCR());
}

void UIMain::OnDisable() {
    engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    StopCoroutine(updateCR_);
}

void UIMain::LateUpdate() {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    // A fully transparent group could still catch touches, so both switches are forced off in
    // every frame while alpha is 0. Whoever shows the bar has to turn them on again; nothing here
    // does.
    if (group && group->alpha <= 0.0f) group->blocksRaycasts = group->interactable = false;
    KeepTopRowClear();
}

// Lowers the top middle row when its buttons would run into the coins, and raises it when there is
// room. The test compares x positions while the move changes y, so lowering the row cannot undo
// its own reason and make it flicker.
void UIMain::KeepTopRowClear() {
    auto* top = contButtonsTop ? dynamic_cast<engine::RectTransform*>(contButtonsTop->transform()) : nullptr;
    const engine::RectTransform* counter = coinsIndicator && coinsIndicator->gameObject()->activeInHierarchy()
                                               ? coinsIndicator->coinCounter.get()
                                               : nullptr;
    if (!top || !counter) return;
    // Screen x of the coins' right end and of the leftmost middle button, the pop-up aside.
    const float coinsRight = counter->GetWorldCorners()[2].x;
    // With no active button this stays infinite, the test below fails and the row keeps its normal
    // height.
    float buttonsLeft = std::numeric_limits<float>::infinity();
    for (engine::Transform* child : top->children()) {
        auto* rt = dynamic_cast<engine::RectTransform*>(child);
        // The pop-up is wider than the language button above it, so counting it could shift the
        // row just because it opened.
        if (rt && child->gameObject()->activeSelf() && child->gameObject() != windowsLanguages.get())
            buttonsLeft = std::min(buttonsLeft, rt->GetWorldCorners()[0].x);
    }
    // Kept a tenth of the row's height apart; the row goes down by its own height.
    const auto corners = top->GetWorldCorners();
    // A row 80 high on screen gives a gap of 8. With the coins ending at 190, a button starting at
    // 195 lowers the row and one at 200 does not.
    const float gap = 0.1f * std::abs(corners[1].y - corners[0].y);
    const float drop = buttonsLeft < coinsRight + gap ? top->rect().height * top->localScale.y : 0.0f;
    if (drop == topRowDrop_) return;
    const engine::Vector2 at = top->anchoredPosition();
    // topRowDrop_ is the part of the position that came from here. Adding it back before taking
    // off the new drop keeps offsets set elsewhere: a row at -40 with an old drop of 40 and a new
    // one of 0 returns to 0.
    top->SetAnchoredPosition({at.x, at.y + topRowDrop_ - drop});
    topRowDrop_ = drop;
}

// A scene outside the list leaves the bar's visibility and the music as they are.
void UIMain::OnSceneLoaded(const std::string& name) {
    static const char* shown[] = {"MenuHouses",        "World",        "WorldAR",       "PetView",  "PetViewVR",
                                  "PetViewArFallback", "PetViewArKit", "PetViewArCore", "PetViewAR"};
    for (const char* s : shown)
        if (name == s) return DoByChangeScene();
}

void UIMain::DoByChangeScene() {
    if (ViewManager::instance) ViewManager::instance->ShowUIMain();
    ReviewSoundBackgroud();
}

// Being outside the world and the menu sets forceLanguageRefresh; the first pass back in either
// clears it and reviews the language once, up to about a second after arrival. The loop has no end
// of its own, so OnDisable stops it.
engine::Routine UIMain::UpdateCR() {
    while (true) {
        if (ViewManager::instance) {
            if (!InWorld() && !InMenu()) {
                forceLanguageRefresh = true;
            } else if (forceLanguageRefresh) {
                forceLanguageRefresh = false;
                ReviewLanguage();
            }
        }
        co_await engine::Wait::Seconds(1.0f);
    }
}

void UIMain::ResizeViewUIMain() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    // The width is cut to a whole number before the steps: 145.9 counts as 145 and gives 0.7, 146
    // to 200 give 0.8, and more gives 1. Without a rectangle the width is 0, hence 0.7.
    const int w = rt ? static_cast<int>(rt->rect().width) : 0;
    scaler = w <= 145 ? 0.7f : (w <= 200 ? 0.8f : 1.0f);
    for (const auto* c : {&contButtonsTop, &contButtonsTopLeft, &contButtonsBottomRight})
        if (*c) (*c)->transform()->localScale = engine::Vector3(scaler, scaler, scaler);
    if (ViewManager::instance && ViewManager::HaveANotch() && ViewManager::iPhoneX) {
        const float d = 3.5f * ViewManager::instance->GetSpaceNotch();
        for (const auto* c : {&contButtonsTop, &contButtonsTopLeft})
            if (*c)
                if (auto* r = dynamic_cast<engine::RectTransform*>((*c)->transform()))
                    r->SetAnchoredPosition({r->anchoredPosition().x, r->anchoredPosition().y - d});
    }
}

void UIMain::RefreshUIMain() {
    Show(btSkipTutorial, DataManager::ONBOARDING_COMPLETED_APP != 1);
    ReviewLanguage();
    ReviewSoundBackgroud();
    // What stands above works without an account; the child's data and the pet icon need a
    // logged-in user.
    if (!DataManager::UserLogged()) {
        Debug::LogWarning("<uimain> ATTENTION - User not logged");
        return;
    }
    ChangeUIZukaChildData();
    RefreshIconPet();
}

// ---- Modes ----------------------------------------------------------------------------------

void UIMain::SetUIModeHome() {
    currentMode = MODE_UI_MAIN::Home;
    if (buttonBack) buttonBack->gameObject()->SetActive(false);
    Show(btPetSelector, false);
    Show(btView3D, false);
    Show(btPassport, false);
    Show(btDailyRewards, true);
    Show(btSeason, false);
    if (avatarChildContainer)
        avatarChildContainer->SetAnchoredPosition({initXPos, avatarChildContainer->anchoredPosition().y});
    if (avatar) avatar->ResizeCoinsContainer();
}

void UIMain::SetUIModeWorld() {
    currentMode = MODE_UI_MAIN::World;
    if (buttonBack) buttonBack->gameObject()->SetActive(true);
    if (uIMainButtonBack) uIMainButtonBack->SetHouseBack();
    Show(btPetSelector, true);
    Show(btView3D, true);
    Show(btPassport, true);
    Show(btDailyRewards, false);
    {
        // The season button needs a season link, a running season and that season to be Easter.
        const SeasonEventsLink* season = CurrentSeasonEvents();
        Show(btSeason, season && season->InSeason() && season->IsEaster());
    }
    // Makes room for the back button: with initXPos 10 and a button 32 wide, the avatar starts at
    // 15 + 32 = 47.
    if (avatarChildContainer)
        avatarChildContainer->SetAnchoredPosition({1.5f * initXPos + (buttonBack ? buttonBack->rect().width : 0.0f),
                                                   avatarChildContainer->anchoredPosition().y});
    if (avatar) avatar->ResizeCoinsContainer();
}

// Places the avatar as in world mode, but with the arrow on the back button and the world's own
// buttons hidden.
void UIMain::SetUIModePet() {
    currentMode = MODE_UI_MAIN::Pet;
    if (buttonBack) buttonBack->gameObject()->SetActive(true);
    if (uIMainButtonBack) uIMainButtonBack->SetArrowBack();
    Show(btPetSelector, false);
    Show(btView3D, false);
    Show(btPassport, false);
    Show(btDailyRewards, false);
    Show(btSeason, false);
    if (avatarChildContainer)
        avatarChildContainer->SetAnchoredPosition({1.5f * initXPos + (buttonBack ? buttonBack->rect().width : 0.0f),
                                                   avatarChildContainer->anchoredPosition().y});
    if (avatar) avatar->ResizeCoinsContainer();
}

void UIMain::HideSkipTutorialButton() { Show(btSkipTutorial, false); }

// ---- Languages ------------------------------------------------------------------------------

void UIMain::ReviewLanguage() {
    if (DataManager::instance) DataManager::instance->SetLanguageUserAccount();
    // Nothing stored yet (no account): keep the language the data store fixed when it woke
    // rather than switching the texts to no language.
    LANGUAGE saved = DataManager::GetSavedLang();
    if (saved == LANGUAGE::_null) saved = DataManager::lang;
    // Neither a stored nor a current language: the bar and its texts stay as they are.
    if (saved == LANGUAGE::_null) return;
    SetLanguage(saved);
}

// The result points into languagesSprites, so it must not be kept across a change to that list.
// Null when the language has no entry.
const UILanguageIcon* UIMain::GetLanguageIcon(LANGUAGE lang) const {
    for (const UILanguageIcon& icon : languagesSprites)
        if (icon.lang == lang) return &icon;
    return nullptr;
}

// Puts both choices back to black text and the "off" flag, then marks the one in use. A language
// that is neither the base nor the second one marks none, yet is still stored and loaded. If both
// are the same language, the main choice gets the mark.
void UIMain::SetLanguage(LANGUAGE lang) {
    if (main) main->myLang = DataManager::lang_base;
    if (opt) opt->myLang = DataManager::lang_ext;
    const UILanguageIcon* base = GetLanguageIcon(DataManager::lang_base);
    const UILanguageIcon* ext = GetLanguageIcon(DataManager::lang_ext);
    const engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    if (textLangMain) textLangMain->color = black;
    if (textLangOpt) textLangOpt->color = black;
    if (base && btLanguageMain) btLanguageMain->sprite = base->iconOff;
    if (ext && btLanguageOpt) btLanguageOpt->sprite = ext->iconOff;
    if (lang == DataManager::lang_base) {
        if (textLangMain) textLangMain->color = greenNuvix;
        if (base && btLanguageMain) btLanguageMain->sprite = base->iconOn;
    } else if (lang == DataManager::lang_ext) {
        if (textLangOpt) textLangOpt->color = greenNuvix;
        if (ext && btLanguageOpt) btLanguageOpt->sprite = ext->iconOn;
    }
    // The language and its texts must be in place before the labels below are read, or GetTextUI
    // would still answer from the earlier language.
    DataManager::lang = lang;
    engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(lang)));
    DataManager::LoadI18NText("nuvix_" + LanguageLowerName(lang));
    if (InMenu())
        if (UIMenuHouses* menu = Menu()) {
            menu->SetPercentageCurrentIntelligence();
            if (menu->uIMenuHousesButtonPlay) menu->uIMenuHousesButtonPlay->RefreshTextButton();
        }
    if (base && textLangMain) textLangMain->text = DataManager::GetTextUI(base->ui18);
    if (ext && textLangOpt) textLangOpt->text = DataManager::GetTextUI(ext->ui18);
    // The bar's button shows the "off" flag even though this language is in use; the "on" flag
    // appears just inside the pop-up.
    if (const UILanguageIcon* current = GetLanguageIcon(DataManager::lang); current && imgButtonLanguageIcon)
        imgButtonLanguageIcon->sprite = current->iconOff;
    // Closes the pop-up after half a second, which leaves the new mark visible for a moment. An
    // inactive bar starts no routine.
    if (isActiveAndEnabled()) StartCoroutine(HideLanguages(true));
}

void UIMain::DisplayLanguages() {
    // During onboarding the pop-up does not open in the world.
    if (InWorld() && !DataManager::OnboardingCompleted()) return;
    WorkLanguages();
}

// Works as a toggle: displayLanguages true means that this call opens the pop-up, false that it
// closes it.
void UIMain::WorkLanguages() {
    if (displayLanguages) {
        Show(windowsLanguages, true);
        displayLanguages = false;
        // Over the houses menu the bar draws above the menu while the pop-up is open.
        if (InMenu() && !sortingRaised_) {
            // The flag records that the orders were changed, so that they are moved once per
            // opening and put back once.
            UIMenuHouses* menu = Menu();
            if (canvasUIMain) ViewManager::SortOrderCanvasIncrement(canvasUIMain.get());
            if (menu && menu->canvasUIMenuHouses) ViewManager::SortOrderCanvasDecrease(menu->canvasUIMenuHouses.get());
            sortingRaised_ = true;
        }
    } else if (isActiveAndEnabled()) {
        // Closing takes a frame through the routine; an inactive bar closes at once instead.
        StartCoroutine(HideLanguages(false));
    } else {
        CloseLanguagesNow();
    }
}

// May run twice for one opening, for example from a touch and from the delayed routine. The second
// run finds sortingRaised_ false and leaves the canvas orders alone.
void UIMain::CloseLanguagesNow() {
    Show(windowsLanguages, false);
    displayLanguages = true;
    // The orders go back only when an open raised them, however the pop-up closes.
    if (sortingRaised_) {
        if (canvasUIMain) ViewManager::SortOrderCanvasDecrease(canvasUIMain.get());
        // The scene may have changed since the pop-up opened. The bar's order is restored in any
        // case, the menu's just while the menu scene is active.
        if (InMenu())
            if (UIMenuHouses* menu = Menu(); menu && menu->canvasUIMenuHouses)
                ViewManager::SortOrderCanvasIncrement(menu->canvasUIMenuHouses.get());
        sortingRaised_ = false;
    }
}

engine::Routine UIMain::HideLanguages(bool wait) {
    if (wait)
        co_await engine::Wait::Seconds(0.5f);
    else
        co_await engine::Wait::Frame();
    CloseLanguagesNow();
}

// Setting the flag to false first makes the toggle take its closing branch, whatever state the
// pop-up was in.
void UIMain::HideLanguages() {
    displayLanguages = false;
    WorkLanguages();
}

void UIMain::SetLang(LANGUAGE lang) {
    if (DataManager::instance)
        DataManager::instance->LogEvent("child", "language_selected", std::string(LanguageName(lang)), 1);
    // The switch comes first, so the per-language data is refreshed with the new language already
    // stored.
    SetLanguage(lang);
    RefreshValuesInMenuHouses();
}

void UIMain::RefreshValuesInMenuHouses() {
    ChildrenManager::RefreshIntelligenceDataByLanguage();
    if (!InMenu()) return;
    if (UIMenuHouses* menu = Menu()) {
        // SetLanguage has already set this percentage, but before the data was refreshed, so it is
        // set again.
        menu->SetPercentageCurrentIntelligence();
        menu->RefreshTextParentArea();
    }
}

// ---- Music ----------------------------------------------------------------------------------

void UIMain::ReviewSoundBackgroud() {
    // 1 means music on. Any other stored value counts as off and is rewritten as 2 by
    // DisableSoundBackground.
    if (DataManager::SOUND_BACKGROUND_APP != 1) {
        DisableSoundBackground();
        return;
    }
    EnableSoundBackground();
    if (switchSound) switchSound->SetNowRightSwitch();
}

void UIMain::ChangeSoundBackground() {
    // A touch while the knob is still moving is dropped, so the setting and the switch change
    // together.
    if (switchSound && switchSound->moving) return;
    if (DataManager::SOUND_BACKGROUND_APP == 1)
        DisableSoundBackground();
    else
        EnableSoundBackground();
    if (switchSound) switchSound->ToggleSwitch();
}

void UIMain::SetSoundBackground(bool resp) {
    if (resp)
        EnableSoundBackground();
    else
        DisableSoundBackground();
}

void UIMain::DisableSoundBackground() {
    DataManager::SetSoundBackground(2);
    Stop(Intro());
    Stop(WorldMusic());
}

// Stores the setting as on and starts the track for the scene: the intro in the houses menu, the
// world music in the world and the pet scenes. A track that is already playing goes on without a
// restart, so repeated calls are harmless to it. In other scenes just the setting changes.
void UIMain::EnableSoundBackground() {
    DataManager::SetSoundBackground(1);
    const std::string scene = ActiveScene();
    engine::AudioSource* intro = Intro();
    engine::AudioSource* world = WorldMusic();
    if (scene == "MenuHouses") {
        if (intro && !intro->isPlaying()) {
            intro->Play();
            Stop(world);
        }
    } else if (InWorld() || IsPetScene(scene)) {
        if (world && !world->isPlaying()) {
            // The clip is chosen before Play, so the source starts with the right one.
            ViewManager::instance->SetClipAudioWorld();
            world->Play();
            Stop(intro);
        }
    }
}

// Follows the stored setting without writing it, unlike EnableSoundBackground. It also requires a
// clip on the source and starts nothing in the pet scenes.
void UIMain::PlaySoundBackground() {
    engine::AudioSource* intro = Intro();
    engine::AudioSource* world = WorldMusic();
    if (DataManager::SOUND_BACKGROUND_APP != 1) {
        Stop(world);
        Stop(intro);
        return;
    }
    const std::string scene = ActiveScene();
    if (scene == "World" || scene == "WorldAR") {
        if (world && world->clip && !world->isPlaying()) {
            ViewManager::instance->SetClipAudioWorld();
            world->Play();
            Stop(intro);
        }
    } else if (scene == "MenuHouses") {
        if (intro && intro->clip && !intro->isPlaying()) {
            intro->Play();
            Stop(world);
        }
    }
}

// Silences both tracks but leaves the setting alone, so the music can come back later.
void UIMain::StopSoundBackground() {
    Stop(WorldMusic());
    Stop(Intro());
}

// ---- Child and buttons ----------------------------------------------------------------------

void UIMain::ChangeUIZukaChildData() {
    // A school's student and a family's child come from different calls but are handled through
    // the same pointer from here on. If none is found, the method returns and the bar keeps the
    // name, colour and coins it had.
    const bool school = DataManager::instance && DataManager::instance->FromSchool();
    ZukaChild* child = nullptr;
    if (school) {
        ChildrenManager::GetCurrentStudent();
        child = ChildrenManager::currentStudent();
        if (!child) {
            Debug::LogError("<school><uimain> - currentStudent NULL");
            return;
        }
    } else {
        ChildrenManager::GetCurrentZukaChild();
        child = ChildrenManager::currentZukaChild();
        if (!child) {
            Debug::LogError("<uimain> - currentZukaChild NULL");
            return;
        }
    }
    // Loads progress for the current child, so it has to follow the calls above that determine who
    // that is.
    ChildProgressFiles::LoadIntelligencesCurrentChild();
    if (InMenu())
        if (auto* swipe = engine::FindObjectOfType<UIMenuHousesSwipe>()) swipe->Set3DPetSelected();
    if (school) {
        if (courseLash && !courseLash->activeSelf()) courseLash->SetActive(true);
        if (avatar) {
            avatar->SetNameChildren(ChildrenManager::GetFirstName());
            if (const Course* course = ChildrenManager::currentStudentCourse())
                avatar->SetNameCourseStudent(course->slug);
        }
    } else if (avatar) {
        avatar->SetNameChildren(ChildrenManager::GetFirstName());
    }
    if (avatar) avatar->SetAvatarColorBackground(child->colorAvatar);
    if (coinsIndicator) coinsIndicator->SetDataCoins();
}

void UIMain::RefreshIconPet() {
    if (!imgIconPet) return;
    const std::string& currentPetSelected = PetNeeds::currentPetSelected;
    if (API::disconnect || currentPetSelected.empty()) {
        imgIconPet->gameObject()->SetActive(false);
        return;
    }
    // Sprites are matched by name: a pet called "cat" needs a sprite named "cat_avatar". With no
    // match, no pet chosen or no connection, the icon is hidden.
    for (const auto& sprite : iconsPets)
        if (sprite && sprite->name == currentPetSelected + "_avatar") {
            imgIconPet->sprite = sprite;
            imgIconPet->gameObject()->SetActive(true);
            return;
        }
    imgIconPet->gameObject()->SetActive(false);
}

void UIMain::GoToPet() {
    if (!DataManager::OnboardingCompleted()) return;
    // A chosen pet and a connection lead to the pet scene. Otherwise the world's voices and the
    // banners are turned off first and the selection screen opens.
    if (!API::disconnect && !PetNeeds::currentPetSelected.empty()) {
        if (ViewManager::instance) ViewManager::instance->LoadScene(SCENE::PetView);
        return;
    }
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetEnableVoices(false);
    if (ViewManager::instance) ViewManager::instance->HideBanners();
    CreateViewPetSelection();
}

void UIMain::CreateViewPetSelection() {
    if (!canvasPetSelector) {
        Debug::LogWarning("<uimain><pet> - no pet selection screen in this build");
        return;
    }
    // A callable set from elsewhere; when it is empty, the test above logs a warning and nothing
    // opens.
    canvasPetSelector();
}

UIWindowsSeasonEaster* UIMain::SeasonWindows() {
    // The window is made on first use and kept for later calls. It goes under the bar's parent,
    // not the bar, so the bar's canvas group does not govern it. Callers must expect null.
    if (!uIWindowsSeasonEaster && windowsSeasonEaster)
        uIWindowsSeasonEaster = windowsSeasonEaster(transform()->parent());
    if (!uIWindowsSeasonEaster) Debug::LogWarning("<uimain><season> - no Easter window in this build");
    return uIWindowsSeasonEaster.get();
}

void UIMain::DisplaySeasonWindows() {
    // The information view waits for the end of onboarding; the redeem view below has no such
    // condition.
    if (DataManager::ONBOARDING_COMPLETED_APP != 1) return;
    UIWindowsSeasonEaster* window = SeasonWindows();
    if (!window) return;
    window->gameObject()->SetActive(true);
    window->SetSizeUI();
    window->SetViewInitial();
    if (DataManager::instance) DataManager::instance->KWEvent("season_easter_show_info");
}

void UIMain::DisplaySeasonWindowsEasterRedeem() {
    UIWindowsSeasonEaster* window = SeasonWindows();
    if (!window) return;
    window->gameObject()->SetActive(true);
    window->SetSizeUI();
    window->SetViewRabbitRedeem();
    if (DataManager::instance) DataManager::instance->KWEvent("season_easter_show_redeem");
}

void UIMain::SwitchCameraMode() {
    if (!DataManager::OnboardingCompleted()) return;
    // Flips the main camera between orthographic and perspective, so a second touch goes back.
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographic = !cam->orthographic;
}

void UIMain::DisplayPassports() {
    // Before onboarding is complete the button opens no passport: in the world it can move the
    // tutorial to step 2, and that just when the tutorial allows the touch.
    if (!DataManager::OnboardingCompleted()) {
        if (!engine::FindObjectOfType<WorldManagerLink>()) return;
        if (auto* onboarding = engine::FindObjectOfType<WorldOnboardingLink>();
            onboarding && onboarding->canTouchPassportWinned()) {
            Debug::LogWarning("<onboarding> = Go to step 2");
            onboarding->SetStepOnboarding(2);
        }
        return;
    }
    if (!ViewManager::instance || !ViewManager::IsPointerOverUIObject()) return;
    ViewManager::instance->HideBanners();
    ViewManager::SetColorsIntelligences();
    ViewManager::instance->ShowWindowsPassport(true);
}

void UIMain::DisplayPassportOnboarding(bool display) {
    if (canvasGroupOnboarding) {
        // The three values change together, so a page faded out to 0 takes no touches either.
        canvasGroupOnboarding->alpha = display ? 1.0f : 0.0f;
        canvasGroupOnboarding->interactable = display;
        canvasGroupOnboarding->blocksRaycasts = display;
    }
    if (!display) return;
    if (passportBookOnboarding) passportBookOnboarding->SetActive(true);
    if (isActiveAndEnabled()) StartCoroutine(LaunchPopUpAnim());
}

engine::Routine UIMain::LaunchPopUpAnim() {
    // The animation is switched on 1.6 seconds after the page is shown.
    co_await engine::Wait::Seconds(1.6f);
    if (anim) anim->SetEnabled(true);
}

void UIMain::DisplayDailyReward() {
    if (!InMenu()) return;
    // Set before the menu is asked to open the reward, so the flag already holds while
    // ShowDailyReward runs.
    isOpeningDailyReward = true;
    if (UIMenuHouses* menu = Menu()) menu->ShowDailyReward();
}

}  // namespace vandoria
