/*
 * Drives the top bar through the booted services and checks what each call leaves behind: active
 * buttons, canvas orders, stored preferences and the static state of the data store. The bar comes
 * from the view manager once MainApp has loaded and outlives scene changes, so a pointer taken
 * once stays in use across later loads. The main fixture also logs an account in; the two others
 * start without one or with the onboarding unfinished. Timed behaviour is counted in frames of
 * 1/64 s.
 */
#include "ui/topbar/UIMain.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

#include "ui/houses/UIMenuHouses.h"
#include "ui/support/ServicesFixture.h"
#include "ui/topbar/UISwitch.h"
#include "ui/topbar/WorldOnboardingLink.h"

using namespace engine;
using namespace vandoria;

namespace {

class UIMainTest : public uitest::ServicesTest {
protected:
    // The order matters: LogIn writes into the DataManager that Boot brings to life by loading
    // MainApp.
    UIMainTest() {
        Boot();
        LogIn();
    }
    // Call it only while the MenuHouses scene is loaded, as the object found is used at once.
    static UIMenuHouses* Menu() { return GameObject::Find("Canvas")->GetComponent<UIMenuHouses>(); }
};

TEST_F(UIMainTest, BarWidthChoosesTheContainerScale) {
    // Each pair of widths sits on both sides of a limit: up to 145 gives 0.7, from 146 to 200
    // gives 0.8, and 201 gives full size.
    const std::pair<float, float> cases[] = {{145.0f, 0.7f}, {146.0f, 0.8f}, {200.0f, 0.8f}, {201.0f, 1.0f}};
    UIMain* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // A child rectangle of the given width stands in for the bar's own.
    auto* rt = dynamic_cast<RectTransform*>(bar->transform());
    for (const auto& [width, scale] : cases) {
        RectTransform* probe = RectTransform::Create("Probe", rt);
        // With both anchors on one point the size delta is the width itself; with stretched
        // anchors the parent's width would be added to it.
        probe->SetAnchors({0, 0}, {0, 0});
        probe->SetSizeDelta({width, 40});
        UIMain* sized = probe->gameObject()->AddComponent<UIMain>();
        // The probe's UIMain borrows the real bar's container, so its scale can be read there. The
        // scaler is static and shared by both.
        sized->contButtonsTop = bar->contButtonsTop;
        sized->ResizeViewUIMain();
        EXPECT_FLOAT_EQ(UIMain::scaler, scale) << width;
        EXPECT_FLOAT_EQ(bar->contButtonsTop->transform()->localScale.x, scale) << width;
        Destroy(probe->gameObject());
        Frames(1);
    }
}

TEST_F(UIMainTest, ModesShowTheirButtonsAndPlaceTheBadge) {
    UIMain* bar = Bar();
    // The three modes run one after another on the same bar, so each has to switch off what the
    // one before switched on, such as the passport button between World and Pet.
    bar->SetUIModeWorld();
    EXPECT_EQ(UIMain::currentMode, UIMain::MODE_UI_MAIN::World);
    EXPECT_TRUE(bar->buttonBack->gameObject()->activeSelf());
    EXPECT_TRUE(bar->uIMainButtonBack->iconHouse->enabled());
    EXPECT_FALSE(bar->uIMainButtonBack->iconArrow->enabled());
    EXPECT_TRUE(bar->btPassport->activeSelf());
    EXPECT_FALSE(bar->btDailyRewards->activeSelf());
    // In the world the badge makes room for the back button: one and a half margins plus the
    // button's width. With a margin of 10 and a button 80 wide that would be 95; at home, without
    // the button, it is the margin alone.
    EXPECT_FLOAT_EQ(bar->avatarChildContainer->anchoredPosition().x,
                    1.5f * bar->initXPos + bar->buttonBack->rect().width);

    bar->SetUIModePet();
    EXPECT_TRUE(bar->uIMainButtonBack->iconArrow->enabled());
    EXPECT_FALSE(bar->btPassport->activeSelf());
    EXPECT_FALSE(bar->btDailyRewards->activeSelf());

    bar->SetUIModeHome();
    EXPECT_FALSE(bar->buttonBack->gameObject()->activeSelf());
    EXPECT_FALSE(bar->btPetSelector->activeSelf());
    EXPECT_TRUE(bar->btDailyRewards->activeSelf());
    EXPECT_FLOAT_EQ(bar->avatarChildContainer->anchoredPosition().x, bar->initXPos);
}

TEST_F(UIMainTest, RefreshShowsTheSelectedChildsBadgeAndCoins) {
    UIMain* bar = Bar();
    bar->RefreshUIMain();
    // The badge has room for the first word only, out of the stored "Luis Alberto Perez Soto".
    // Name, coins and colour all belong to child 9, the selected one.
    EXPECT_EQ(bar->avatar->textNameChildren->text, "Luis");
    EXPECT_EQ(bar->coinsIndicator->textNumbersCoins->text, "123456");
    const Color tint = bar->avatar->backgroundColor->GetComponent<Image>()->color;
    EXPECT_EQ(tint, ViewManager::GetColorByHexadecimal("0088FF"));
    EXPECT_FALSE(bar->btSkipTutorial->activeSelf()) << "the onboarding is done";
}

TEST_F(UIMainTest, LanguagePopUpRaisesTheBarOnlyWhileReallyOpen) {
    SceneManager::LoadScene("MenuHouses");
    Frames(2);
    UIMain* bar = Bar();
    Canvas* menuCanvas = Menu()->canvasUIMenuHouses.get();
    // Both orders are taken before the wait below, so a shift made by the closing routine in that
    // time would show in the checks after opening.
    const int barOrder = bar->canvasUIMain->sortingOrder;
    const int menuOrder = menuCanvas->sortingOrder;
    Frames(40);  // the first closing routine arms the button
    ASSERT_TRUE(bar->displayLanguages);

    bar->DisplayLanguages();  // opens
    EXPECT_TRUE(bar->LanguagesOpen());
    EXPECT_EQ(bar->canvasUIMain->sortingOrder, barOrder + 1);
    EXPECT_EQ(menuCanvas->sortingOrder, menuOrder - 1);

    bar->SetLang(LANGUAGE::ES);  // a choice closes it 0.5 s later
    // 40 frames are 0.625 s, enough for the 0.5 s delay to run out.
    Frames(40);
    EXPECT_FALSE(bar->LanguagesOpen());
    EXPECT_EQ(bar->canvasUIMain->sortingOrder, barOrder) << "the timed close restores the orders";
    EXPECT_EQ(menuCanvas->sortingOrder, menuOrder);

    // Opening moves the bar up by one and the menu down by one, and closing takes that back. A
    // second close that did so again would leave the bar one too low and the menu one too high.
    bar->HideLanguages();  // closing a closed pop-up changes no order
    Frames(2);
    EXPECT_EQ(bar->canvasUIMain->sortingOrder, barOrder);
    EXPECT_EQ(menuCanvas->sortingOrder, menuOrder);
    EXPECT_TRUE(bar->displayLanguages);
}

TEST_F(UIMainTest, ChoosingALanguageStoresItAndRenamesTheChoices) {
    UIMain* bar = Bar();
    bar->RefreshUIMain();
    EXPECT_EQ(bar->main->myLang, LANGUAGE::EN);
    EXPECT_EQ(bar->opt->myLang, LANGUAGE::ES);
    EXPECT_EQ(bar->textLangMain->text, "English");
    EXPECT_EQ(bar->textLangMain->color, bar->greenNuvix);
    // Goes through the choice's own button component, the way a tap on it would, and not through
    // the bar.
    bar->opt->SetLang();
    EXPECT_EQ(DataManager::lang, LANGUAGE::ES);
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "ES");
    EXPECT_EQ(bar->textLangOpt->color, bar->greenNuvix);
    EXPECT_EQ(bar->textLangMain->color, Color(0, 0, 0, 1));
    // The names are looked up again in the language just chosen, so the text for English is now
    // whatever the Spanish table holds, not the fixed word checked above.
    EXPECT_EQ(bar->textLangMain->text, DataManager::GetTextUI("ui_english"));
    EXPECT_EQ(bar->imgButtonLanguageIcon->sprite->name, "flag_es_off");
}

TEST_F(UIMainTest, InTheWorldDuringTheOnboardingTheLanguageButtonDoesNothing) {
    DataManager::SetOnboardingCompleted(0);
    SceneManager::LoadScene("World");
    Frames(40);
    UIMain* bar = Bar();
    // Rules out the other reason for a refusal: an unarmed button would not open either, and the
    // test would pass without the onboarding having any part in it.
    ASSERT_TRUE(bar->displayLanguages);
    bar->DisplayLanguages();
    EXPECT_FALSE(bar->LanguagesOpen());
    // Nothing else changes before the second try, so the onboarding flag alone makes the
    // difference.
    DataManager::SetOnboardingCompleted(1);
    bar->DisplayLanguages();
    EXPECT_TRUE(bar->LanguagesOpen());
}

TEST_F(UIMainTest, MusicSwitchIgnoresTouchesWhileTheKnobMoves) {
    UIMain* bar = Bar();
    UISwitch* sw = bar->switchSound.get();
    // Brings the switch in line with the stored setting before the first change. The setting then
    // alternates between 1, with the switch on, and 2.
    bar->ReviewSoundBackgroud();
    ASSERT_TRUE(sw->actived);
    bar->ChangeSoundBackground();
    EXPECT_EQ(DataManager::SOUND_BACKGROUND_APP, 2);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::SOUND_BACKGROUND), 2);
    EXPECT_TRUE(sw->moving);
    bar->ChangeSoundBackground();  // ignored: the knob moves
    EXPECT_EQ(DataManager::SOUND_BACKGROUND_APP, 2);
    Frames(64);
    EXPECT_FALSE(sw->moving);
    // The knob travels towards smaller x and stops in the first frame that reaches or passes the
    // target, so it may rest up to one step beyond. At a speed of 320 a step would be 320 / 64 = 5
    // units.
    EXPECT_LE(sw->circle->anchoredPosition().x, sw->targetX);
    EXPECT_GT(sw->circle->anchoredPosition().x, sw->targetX - sw->speed / 64.0f - 1e-3f)
        << "it stops within one frame's step past the target";
    // Accepted again now that the knob rests, which shows that the refusal above was temporary.
    bar->ChangeSoundBackground();
    EXPECT_EQ(DataManager::SOUND_BACKGROUND_APP, 1);
}

TEST_F(UIMainTest, BackButtonLeavesAPetSceneForTheLastOneOrTheMenu) {
    UIMain* bar = Bar();
    ViewManager* vm = ViewManager::instance;
    // An empty scene is enough here, as PetView only has to be the active scene that the button
    // leaves.
    SceneRegistry::Register(static_cast<int>(SCENE::PetView), "PetView", [](Scene) {});
    SceneManager::LoadScene("PetView");
    Frames(2);
    // With no last scene to return to, the button has to fall back to the menu.
    vm->lastScene.clear();
    bar->uIMainButtonBack->GoBack();
    // The target is set during the call, while the change of scene takes further frames, hence the
    // wait that follows.
    EXPECT_EQ(vm->newScene, "MenuHouses");
    EXPECT_TRUE(GoTo("MenuHouses"));
    bar->uIMainButtonBack->GoBack();  // the menu has no way back
    Frames(2);
    EXPECT_EQ(Active(), "MenuHouses");
}

}  // namespace

namespace {

// A fixture of its own, because the constructor of UIMainTest logs in and so stores a language in
// use, which is the very thing that has to be absent here.
class UIMainWithoutAccountTest : public uitest::ServicesTest {};

TEST_F(UIMainWithoutAccountTest, NoStoredLanguageKeepsTheStoresLanguage) {
    // Deleted before Boot, so the services already start without a stored language.
    PlayerPrefs::DeleteKey(DataManager::USER_LANG_IN_USE);
    Boot();
    const LANGUAGE before = DataManager::lang;
    Bar()->ReviewLanguage();
    EXPECT_EQ(DataManager::lang, before);
    EXPECT_NE(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "_null");
}

}  // namespace

namespace {

// Stands in for the world on both of its interfaces. A test sets what canTouchPassportWinned
// answers and reads back the onboarding steps the bar asked for, in order.
struct FakeWorld : engine::Behaviour, vandoria::WorldManagerLink, vandoria::WorldOnboardingLink {
    bool waitsForPassport = false;
    std::vector<int> steps;
    void SetNeedRefreshWorld() override {}
    void SetEnableVoices(bool) override {}
    bool canTouchPassportWinned() const override { return waitsForPassport; }
    void SetStepOnboarding(int n) override { steps.push_back(n); }
};

class UIMainOnboardingTest : public uitest::ServicesTest {
protected:
    UIMainOnboardingTest() {
        Boot();
        LogIn();
        // Must come after LogIn, which marks the onboarding as completed.
        DataManager::SetOnboardingCompleted(0);
    }
};

TEST_F(UIMainOnboardingTest, PassportButtonMovesTheOnboardingOnOnlyWhenItWaits) {
    // The bar is handed no pointer to this world; it has to find the object in the scene by
    // itself.
    auto* world = GameObject::Create("World")->AddComponent<FakeWorld>();
    Frames(1);
    Bar()->DisplayPassports();
    EXPECT_TRUE(world->steps.empty());
    world->waitsForPassport = true;
    Bar()->DisplayPassports();
    // The whole list is compared, so step 2 must have been asked for exactly once, and nothing by
    // the first call.
    EXPECT_EQ(world->steps, std::vector<int>{2});
}

TEST_F(UIMainOnboardingTest, PassportOverlayOpensItsPopUpAfterADelay) {
    UIMain* bar = Bar();
    GameObject* overlay = GameObject::Create("Overlay");
    bar->canvasGroupOnboarding = overlay->AddComponent<CanvasGroup>();
    bar->anim = overlay->AddComponent<Animator>();
    // Switched off first, so that finding it enabled later can only come from the delayed opening.
    bar->anim->SetEnabled(false);
    bar->DisplayPassportOnboarding(true);
    EXPECT_FLOAT_EQ(bar->canvasGroupOnboarding->alpha, 1.0f);
    EXPECT_TRUE(bar->canvasGroupOnboarding->blocksRaycasts);
    Frames(100);  // 1.56 s
    EXPECT_FALSE(bar->anim->enabled());
    // 104 frames are 1.625 s, so the delay must end between 1.56 s and that moment. A change of
    // the delay needs both counts adjusted.
    Frames(4);
    EXPECT_TRUE(bar->anim->enabled());
    bar->DisplayPassportOnboarding(false);
    EXPECT_FLOAT_EQ(bar->canvasGroupOnboarding->alpha, 0.0f);
    EXPECT_FALSE(bar->canvasGroupOnboarding->interactable);
}

}  // namespace

namespace {

// The bar's objects among the UI hits under a screen point.
bool BarHit(const Vector2& at) {
    // A hit is usually a child, such as a button's picture, so the search climbs from each hit
    // through its parents until it meets the UIMain component.
    for (const RaycastResult& r : EventSystem::current().RaycastAll(at))
        for (Transform* t = r.gameObject->transform(); t; t = t->parent())
            if (t->gameObject()->GetComponent<UIMain>()) return true;
    return false;
}

TEST_F(UIMainTest, AHiddenBarLetsATapThrough) {
    // Hidden by the game, or a show cut short by a scene change before its fade ran.
    struct Row {
        const char* how;
        std::function<void()> hide;
    };
    const Row rows[] = {
        {"hidden", [] { ViewManager::instance->HideUIMain(); }},
        {"show cut short",
         [] {
             // Hiding first gives the show a real start. Stopping the coroutines then kills the
             // fade, and the alpha is put to 0 by hand, as if not one step of it had run.
             ViewManager::instance->HideUIMain();
             ViewManager::instance->ShowUIMain();
             ViewManager::instance->StopAllCoroutines();
             ViewManager::instance->canvasGroupUIMain->alpha = 0.0f;
         }},
    };
    SceneManager::LoadScene("MenuHouses");
    // Waits for the fade-in to end, since the point checked below has to hit a bar that is fully
    // shown.
    ASSERT_TRUE(StepUntil([] { return ViewManager::instance->canvasGroupUIMain->alpha >= 1.0f; }));
    UIMain* bar = Bar();
    bar->SetUIModeHome();
    Frames(2);
    // Measured once, with the bar shown in the home mode, where the daily rewards button is
    // active. The same point then serves for each way of hiding.
    const Vector2 at =
        RectTransformUtility::ScreenRect(*dynamic_cast<RectTransform*>(bar->btDailyRewards->transform())).center();
    ASSERT_TRUE(BarHit(at)) << "the shown bar takes the tap";
    for (const Row& row : rows) {
        row.hide();
        Frames(2);
        EXPECT_FALSE(BarHit(at)) << row.how;
    }
}

}  // namespace
