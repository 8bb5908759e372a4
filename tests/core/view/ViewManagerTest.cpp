/*
 * Checks ViewManager against fake scene services: how it moves between scenes, opens and sizes its
 * windows, measures the screen, and hands out colours and texts. A typical test enters a scene,
 * creates one ViewManager, attaches fakes through its link fields or as persistent objects, calls
 * a method or taps a button, then reads back fields, canvas groups, logs and the fakes' counters.
 * Scene loads, input and coroutines advance when the fixture runs frames, so assertions before
 * Frames() see the immediate effect and those after it the deferred one. Much of the state is
 * static, such as the instance, the canvas metrics and the scene registry, so the order of setup,
 * creation and call matters.
 */
#include "core/view/ViewManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "core/navigation/PendingActivity.h"
#include "core/navigation/SceneNames.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// hides counts the calls and showing mirrors the message, so a test can tell a banner that was
// dismissed from one that was never asked.
struct FakeBanner : Behaviour, MessageBannerLink {
    bool showing = false;
    int hides = 0;
    bool IsShowingMessage() const override { return showing; }
    void HideMessageNow() override {
        showing = false;
        ++hides;
    }
};

// Leaves HideSkipTutorialButton to the default in TopBarLink; the tutorial test has its own Bar
// that overrides it.
struct FakeTopBar : Behaviour, TopBarLink {
    int plays = 0, stops = 0;
    void PlaySoundBackground() override { ++plays; }
    void StopSoundBackground() override { ++stops; }
};

struct FakeWorld : Behaviour, WorldManagerLink {
    int refreshes = 0;
    // Keeps the whole sequence of calls, not just the last value, so comparing the vector also
    // proves how many times the voices were switched.
    std::vector<bool> voices;
    void SetNeedRefreshWorld() override { ++refreshes; }
    void SetEnableVoices(bool e) override { voices.push_back(e); }
};

struct FakeBundles : Behaviour, AssetBundleManagerLink {
    // Static because the object holding the component can be destroyed by the code under test; the
    // count must still be readable then. The fixture constructor sets it back to zero.
    static inline int frees = 0;
    void Free() override { ++frees; }
};

class ViewManagerTest : public testsupport::EngineTest {
protected:
    // The registry is static, so whatever an earlier test registered is cleared before the build
    // list goes in. A test may then replace single scenes, as the second-copy test does with
    // MenuHouses.
    ViewManagerTest() {
        SceneRegistry::Clear();
        RegisterBuildList();
        FakeBundles::frees = 0;
    }
    ~ViewManagerTest() override {
        // The player goes first, so the registered scenes outlive everything that runs inside it.
        player.reset();
        SceneRegistry::Clear();
    }

    // LoadScene takes effect on the next frame, hence the Frames(1) before the check. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void Enter(SCENE scene) {
        SceneManager::LoadScene(SceneName(scene));
        Frames(1);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), SceneName(scene));
    }

    // The component must already be ViewManager::instance when AddComponent returns. An earlier
    // ViewManager that is still alive would keep that place and fail the check. EXPECT is used
    // because gtest's ASSERT macros need a function returning void.
    ViewManager* MakeViewManager() {
        auto* vm = GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        EXPECT_EQ(ViewManager::instance, vm);
        return vm;
    }

    // A stand-in kept across scene changes, so tests can read it after leaving.
    template <class T>
    T* Make(const std::string& name) {
        auto* go = GameObject::Create(name);
        DontDestroyOnLoad(go);
        return go->AddComponent<T>();
    }

    // All three properties must agree. A group halfway through a fade, say at alpha 0.5, is
    // neither Shown nor Hidden, so one is not the negation of the other. A null group fails both.
    static bool Shown(const Ref<CanvasGroup>& g) {
        return g && g->alpha == 1.0f && g->blocksRaycasts && g->interactable;
    }
    static bool Hidden(const Ref<CanvasGroup>& g) {
        return g && g->alpha == 0.0f && !g->blocksRaycasts && !g->interactable;
    }

    // Taps the centre of a button's rectangle through the event system.
    void Tap(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        EventSystem::current();
        Frames(1);
        // The centre is in screen pixels, the space in which fingers are reported.
        const Vector2 centre = button->transform()
                                   ? dynamic_cast<RectTransform*>(button->transform())->GetScreenRect().center()
                                   : Vector2::zero();
        // Press and release fall in separate frames, so the event system sees the finger down in
        // one and up in the next, which makes a click. Callers can check the button's effects
        // right after Tap returns.
        InputSimulator::PressFinger(0, centre);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
};

// ---- Navigation ---------------------------------------------------------------------------

TEST_F(ViewManagerTest, LoadSceneHidesBannersRemembersTargetAndOriginAndLandsInLoader) {
    Enter(SCENE::MenuHouses);
    ViewManager* vm = MakeViewManager();
    auto* companion = Make<FakeBanner>("companion");
    auto* npc = Make<FakeBanner>("npc");
    // The banner fields take any Behaviour that implements the link; only companion has a message
    // up, so npc shows what happens to an idle banner.
    vm->bannerCompanion = companion;
    vm->bannerNPC = npc;
    companion->showing = true;

    vm->LoadScene(SCENE::World);
    // Hidden at once, before the scene changes; a banner without a message is left alone.
    EXPECT_FALSE(companion->showing);
    EXPECT_EQ(companion->hides, 1);
    EXPECT_EQ(npc->hides, 0);
    // newScene holds the final destination and lastScene the scene active at the time of the call.
    // The scene actually loaded is Loader, one frame later.
    EXPECT_EQ(vm->newScene, "World");
    EXPECT_EQ(vm->lastScene, "MenuHouses");
    EXPECT_FALSE(vm->needSynch);

    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    // The ViewManager outlives the scene change, so the two fields are still there to be read in
    // Loader.
    ASSERT_EQ(ViewManager::instance, vm);

    // The name overload; needSynch is left as it is and the fields keep their values.
    vm->needSynch = true;
    vm->LoadScene(std::string("PetView"));
    EXPECT_EQ(vm->newScene, "PetView");
    // The origin is taken again on each call: the active scene is now Loader, so that replaces
    // MenuHouses.
    EXPECT_EQ(vm->lastScene, "Loader");
    EXPECT_TRUE(vm->needSynch);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
}

TEST_F(ViewManagerTest, CallLoaderActivityPreparesTheBundleRoad) {
    Enter(SCENE::World);
    ViewManager* vm = MakeViewManager();
    auto* bar = vm->gameObject()->AddComponent<FakeTopBar>();
    auto* barGroup = vm->gameObject()->AddComponent<CanvasGroup>();
    vm->uIMain = bar;
    vm->canvasGroupUIMain = barGroup;
    auto* world = Make<FakeWorld>("WorldManager");
    // Make keeps this object across scene changes, so the reference can turn false only through an
    // explicit destroy, not through the scene load itself.
    Ref<GameObject> bundles(Make<FakeBundles>("ABManager")->gameObject());
    // Opened with the plain canvas group helper instead of ShowWindowsPassport, so world->voices
    // is still empty when the call under test begins.
    ViewManager::TurnOnCanvasGroup(vm->contWindowsPassport.get());
    PendingActivity::activityToPlay = "PK3_LLK_DRP";
    ASSERT_FALSE(Platform::wakeLockHeld());

    // Capturing starts right before the call because the test looks at the first entry, which has
    // to be the warning from CallLoaderActivity.
    Debug::Capture log;
    vm->CallLoaderActivity();
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries().front().type, LogType::Warning);
    EXPECT_EQ(log.entries().front().message, "<manager> = CallLoaderActivity()");
    EXPECT_TRUE(vm->needSynch);
    // The destination is Synchronization, while World is kept as origin. needSynch, the wake lock
    // and the sleep timeout are all set before the scene changes, as no frame has run yet.
    EXPECT_EQ(vm->newScene, "Synchronization");
    EXPECT_EQ(vm->lastScene, "World");
    EXPECT_TRUE(Platform::wakeLockHeld());
    EXPECT_TRUE(Screen::sleepTimeoutNever());
    EXPECT_TRUE(Hidden(vm->canvasGroupUIMain));
    EXPECT_EQ(bar->stops, 1);
    EXPECT_TRUE(Hidden(vm->contWindowsPassport));
    // Hiding the passport in the world gives the citizens their voices back.
    EXPECT_EQ(world->voices, std::vector<bool>{true});

    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_FALSE(bundles);  // the Loader scene brings a fresh manager
    // The destination and the pending activity must survive the arrival in Loader; losing either
    // would leave nothing to continue with.
    EXPECT_EQ(vm->newScene, "Synchronization");
    EXPECT_EQ(PendingActivity::activityToPlay, "PK3_LLK_DRP");
}

TEST_F(ViewManagerTest, ASecondCopyBroughtByALaterSceneDestroysItselfAndTheFirstKeepsItsFields) {
    // MenuHouses carries a view service, as the scenes do.
    SceneRegistry::Register(static_cast<int>(SCENE::MenuHouses), "MenuHouses",
                            [](Scene) { GameObject::Create("ViewManager")->AddComponent<ViewManager>(); });
    Enter(SCENE::MenuHouses);
    Ref<ViewManager> first(ViewManager::instance);
    ASSERT_TRUE(first);
    first->arWorldActive = true;
    // Origin and destination are both MenuHouses here, which is why newScene and lastScene are
    // expected to be equal at the end.
    first->LoadScene(SCENE::MenuHouses);
    Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    first->needSynch = true;
    Ref<CanvasGroup> window = first->contWindowsAdviceNeedInternet;

    // Loads the scene through SceneManager, not through the ViewManager, so the fields of the
    // first copy can only change if the second copy touches them.
    SceneManager::LoadScene("MenuHouses");
    // One frame brings the scene and its second copy in, the next lets the destruction of that
    // copy finish.
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MenuHouses");
    ASSERT_TRUE(first);
    EXPECT_EQ(ViewManager::instance, first.get());
    EXPECT_EQ(FindObjectsOfType<ViewManager>().size(), 1u);
    EXPECT_EQ(first->newScene, "MenuHouses");
    EXPECT_EQ(first->lastScene, "MenuHouses");
    EXPECT_TRUE(first->needSynch);
    EXPECT_TRUE(first->arWorldActive);
    EXPECT_TRUE(window);
    // The windows belong to the first copy. They must be the same objects afterwards, not merely
    // equal ones built again.
    EXPECT_EQ(first->contWindowsAdviceNeedInternet, window);
}

TEST_F(ViewManagerTest, ADuplicateBuildsNothing) {
    ViewManager* vm = MakeViewManager();
    vm->newScene = "World";
    auto* other = GameObject::Create("Other");
    Ref<ViewManager> second(other->AddComponent<ViewManager>());
    // Checked before any frame runs: the duplicate has to notice the existing instance before it
    // creates its child windows. Its own destruction is deferred, so the reference turns false
    // only after Frames(1).
    EXPECT_TRUE(other->transform()->children().empty());
    EXPECT_EQ(ViewManager::instance, vm);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ViewManager::instance, vm);
    EXPECT_EQ(vm->newScene, "World");
}

TEST_F(ViewManagerTest, WorldSceneFollowsArWorldActive) {
    ViewManager* vm = MakeViewManager();
    EXPECT_EQ(vm->GetWorldScene(), "World");
    vm->arWorldActive = true;
    EXPECT_EQ(vm->GetWorldScene(), "WorldAR");
}

TEST_F(ViewManagerTest, EscapeQuitsOnDesktopPlayersOnly) {
    const struct {
        RuntimePlatform platform;
        bool quits;
    } cases[] = {
        {RuntimePlatform::LinuxPlayer, true},   {RuntimePlatform::WindowsPlayer, true},
        {RuntimePlatform::OSXPlayer, true},     {RuntimePlatform::Android, false},
        {RuntimePlatform::IPhonePlayer, false},
    };
    for (const auto& c : cases) {
        // Every platform starts from a restarted player, because MakeViewManager needs the
        // instance place to be free and a quit requested in the case before must not count for
        // this one.
        Restart();
        Application::SetPlatform(c.platform);
        MakeViewManager();
        Frames(1);
        // A frame without the key proves that the quit comes from Escape and not from starting up.
        EXPECT_FALSE(Application::quitRequested());
        InputSimulator::PressKey(KeyCode::Escape);
        Frames(1);
        EXPECT_EQ(Application::quitRequested(), c.quits) << static_cast<int>(c.platform);
    }
}

// ---- Windows --------------------------------------------------------------------------------

TEST_F(ViewManagerTest, NoConnectionWindowTextsFollowTheReasonAndItsButtonReturnsToTheWorld) {
    // The language is chosen before the table is loaded, since the literal titles below come from
    // the English texts.
    DataManager::lang = LANGUAGE::EN;
    DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::EN));
    Enter(SCENE::Loader);
    ViewManager* vm = MakeViewManager();
    // Set so that the button has something to act on: arWorldActive turns the return scene into
    // WorldAR, and needSynch has to be cleared again.
    vm->arWorldActive = true;
    vm->needSynch = true;
    auto* world = Make<FakeWorld>("WorldManager");
    Make<FakeBundles>("ABManager");
    ASSERT_TRUE(Hidden(vm->contWindowsAdviceNeedInternet));

    vm->ShowWindowAdviceInternet(true, ConnectivityError::AB_NOT_FOUND);
    EXPECT_TRUE(Shown(vm->contWindowsAdviceNeedInternet));
    EXPECT_EQ(vm->contWindowsAdviceTitle->text, "Content not available");
    EXPECT_EQ(vm->contWindowsAdviceText->text,
              DataManager::GetTextUI("ui_internet_lost_assetbundles_description_advice"));
    vm->ShowWindowAdviceInternet(true, ConnectivityError::NO_INTERNET);
    EXPECT_EQ(vm->contWindowsAdviceTitle->text, "No connection");
    EXPECT_EQ(vm->contWindowsAdviceText->text, "Check your internet connection and try again.");
    // Another reason leaves the texts as they are.
    vm->ShowWindowAdviceInternet(true, static_cast<ConnectivityError>(7));
    EXPECT_EQ(vm->contWindowsAdviceTitle->text, "No connection");

    // One tap closes the window, clears needSynch, frees the bundles, marks the world for refresh
    // and starts loading GetWorldScene(). The origin is Loader, the scene the test entered.
    Tap(vm->buttonWindowsAdviceNeedInternet);
    EXPECT_TRUE(Hidden(vm->contWindowsAdviceNeedInternet));
    EXPECT_FALSE(vm->needSynch);
    EXPECT_EQ(FakeBundles::frees, 1);
    EXPECT_EQ(world->refreshes, 1);
    EXPECT_EQ(vm->newScene, "WorldAR");
    EXPECT_EQ(vm->lastScene, "Loader");
}

TEST_F(ViewManagerTest, ResultCodesOpenTheirWindowsAndSilenceTheCitizens) {
    Enter(SCENE::World);
    ViewManager* vm = MakeViewManager();
    auto* world = Make<FakeWorld>("WorldManager");

    // Codes without a window return false and leave everything closed. They do not touch the
    // voices either, as the exact vector at the end of the test shows.
    EXPECT_FALSE(vm->ShowWindowForResult(1));
    EXPECT_FALSE(vm->ShowWindowForResult(0));
    EXPECT_TRUE(Hidden(vm->contWindowsAdviceExpiredSession));
    EXPECT_TRUE(Hidden(vm->uIWindowsMaintenance));

    Debug::Capture log;
    EXPECT_TRUE(vm->ShowWindowForResult(41));
    EXPECT_TRUE(Shown(vm->contWindowsAdviceExpiredSession));
    EXPECT_TRUE(Hidden(vm->uIWindowsMaintenance));
    EXPECT_TRUE(log.Contains("<windows><login> - ShowWindowAdviceExpiredSessio() True"));
    EXPECT_TRUE(vm->ShowWindowForResult(503));
    EXPECT_TRUE(Shown(vm->uIWindowsMaintenance));
    EXPECT_TRUE(log.Contains("<ui><windows> - ShowWindowMaintenance() True"));
    // One false per window opened: 41 gives the first and 503 the second, even though the citizens
    // were silent already.
    EXPECT_EQ(world->voices, (std::vector<bool>{false, false}));
}

TEST_F(ViewManagerTest, ExpiredSessionButtonLogsOutAndGoesToLogin) {
    Enter(SCENE::World);
    ViewManager* vm = MakeViewManager();
    DataManager::SetUserLogged(1);
    // Three windows are open at the same time before the tap, so the test can see that the button
    // closes more than its own.
    vm->ShowWindowForResult(41);
    vm->ShowWindowAdviceInternet(true, ConnectivityError::NO_INTERNET);
    ViewManager::TurnOnCanvasGroup(vm->contWindowsPassport.get());

    Tap(vm->buttonWindowsAdviceExpiredSession);
    EXPECT_TRUE(Hidden(vm->contWindowsAdviceExpiredSession));
    // In the world the other windows close too.
    EXPECT_TRUE(Hidden(vm->contWindowsAdviceNeedInternet));
    EXPECT_TRUE(Hidden(vm->contWindowsPassport));
    EXPECT_FALSE(DataManager::UserLogged());
    // The login is kept twice, in DataManager and in PlayerPrefs. Both must be cleared, or the
    // user would count as logged in again once the stored value is read.
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::USER_LOGGED), 0);
    EXPECT_EQ(vm->newScene, "LoginSignUpAccount");
    EXPECT_EQ(vm->lastScene, "World");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
}

TEST_F(ViewManagerTest, MaintenanceRetryHidesTheBarAndTheWindowAndLoadsMainAppDirectly) {
    Enter(SCENE::MenuHouses);
    ViewManager* vm = MakeViewManager();
    vm->canvasGroupUIMain = vm->gameObject()->AddComponent<CanvasGroup>();
    vm->ShowWindowForResult(503);
    Tap(vm->buttonWindowsMaintenance);
    EXPECT_TRUE(Hidden(vm->uIWindowsMaintenance));
    EXPECT_TRUE(Hidden(vm->canvasGroupUIMain));
    Frames(1);
    // After one frame the active scene is already MainApp, whereas LoadScene would have stopped in
    // Loader first.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainApp");
    EXPECT_EQ(vm->newScene, "");
}

TEST_F(ViewManagerTest, WindowsAreSizedOnceFromTheCanvasWidth) {
    // 192 dpi: two pixels per canvas unit.
    Screen::SetDpi(192.0f);
    const struct {
        int screenW, screenH;
        // Expected sizes in canvas units. For the no-connection window the tablet takes half of
        // 1000 and the phone 0.8 of 200, with a height of 1.5 times the width: 500 x 750 and 160 x
        // 240. The passport takes 0.8 and 0.85 of the width, giving 800 and 170.
        Vector2 expired, noInternet, passport;
    } cases[] = {
        {2000, 1500, {500.0f, 375.0f}, {500.0f, 750.0f}, {800.0f, 1040.0f}},  // canvas 1000: tablet
        {400, 800, {150.0f, 120.0f}, {160.0f, 240.0f}, {170.0f, 280.5f}},     // canvas 200: phone
    };
    for (const auto& c : cases) {
        Restart();
        Screen::SetDpi(192.0f);
        Screen::SetResolution(c.screenW, c.screenH);
        // canvasWidth is static, not part of one ViewManager. Zero makes the case start without a
        // measured width, so the sizes must come from this screen.
        ViewManager::canvasWidth = 0.0f;
        ViewManager* vm = MakeViewManager();
        vm->ShowWindowAdviceExpiredSession(true);
        vm->ShowWindowAdviceInternet(true, ConnectivityError::NO_INTERNET);
        vm->ShowWindowsPassport(true);
        EXPECT_EQ(vm->windowsAdviceExpiredSession->sizeDelta(), c.expired) << c.screenW;
        EXPECT_EQ(Vector2(vm->wWES, vm->hHES), c.expired);
        EXPECT_EQ(vm->windowsAdviceNeedInternet->sizeDelta(), c.noInternet);
        EXPECT_EQ(vm->windowsPassport->sizeDelta(), c.passport);
        EXPECT_EQ(Vector2(vm->wWP, vm->hHP), c.passport);
        EXPECT_EQ(Vector2(vm->wC, vm->hC), c.passport);

        // A later change of screen does not resize them.
        Screen::SetResolution(c.screenH, c.screenW);
        Frames(1);
        // Closing and opening again would be the moment to pick up the swapped screen. The size
        // has to stay, because it is worked out the first time the window is shown.
        vm->ShowWindowAdviceExpiredSession(false);
        vm->ShowWindowAdviceExpiredSession(true);
        EXPECT_EQ(vm->windowsAdviceExpiredSession->sizeDelta(), c.expired);
    }
}

TEST_F(ViewManagerTest, TopBarFadesInWhenHiddenAndHidesAtOnce) {
    ViewManager* vm = MakeViewManager();
    auto* bar = vm->gameObject()->AddComponent<FakeTopBar>();
    vm->uIMain = bar;
    auto* group = vm->gameObject()->AddComponent<CanvasGroup>();
    vm->canvasGroupUIMain = group;
    // ShowUIMain fades only from a hidden bar, so the group is put in that state first.
    vm->HideUIMain();
    EXPECT_TRUE(Hidden(vm->canvasGroupUIMain));

    vm->ShowUIMain();
    EXPECT_EQ(vm->ui, 1);
    EXPECT_EQ(bar->plays, 1);
    // The bar takes input from the start of the fade, while its alpha is still rising.
    EXPECT_TRUE(group->blocksRaycasts && group->interactable);
    // The fade lasts about half a second: 0.25 s lands near the middle, and 0.55 s in total is
    // past the end, where alpha must be exactly 1.
    player->RunFor(0.25f);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.7f);
    player->RunFor(0.3f);
    EXPECT_EQ(group->alpha, 1.0f);

    // Shown already: counted and the music asked for, no new fade.
    group->alpha = 0.5f;
    vm->ShowUIMain();
    Frames(4);
    EXPECT_EQ(vm->ui, 2);
    EXPECT_EQ(group->alpha, 0.5f);
}

TEST_F(ViewManagerTest, CanvasGroupFades) {
    ViewManager* vm = MakeViewManager();
    Ref<CanvasGroup> cg(vm->gameObject()->AddComponent<CanvasGroup>());

    cg->alpha = 0.25f;
    // A fade of zero length neither divides by the duration nor jumps to the end; alpha stays at
    // 0.25.
    vm->StartCoroutine(ViewManager::FadeInCanvasGroup(cg, 0.0f));
    EXPECT_EQ(cg->alpha, 0.25f);

    cg->alpha = 0.0f;
    vm->StartCoroutine(ViewManager::FadeInCanvasGroup(cg, 0.5f));
    player->RunFor(0.25f);
    // Frames last 1/64 s, so one frame moves a half-second fade by about 0.03. The tolerance of
    // 0.05 allows for being one frame early or late.
    EXPECT_NEAR(cg->alpha, 0.5f, 0.05f);
    player->RunFor(0.5f);
    EXPECT_EQ(cg->alpha, 1.0f);

    vm->StartCoroutine(ViewManager::FadeOutCanvasGroup(cg, 0.5f));
    player->RunFor(0.25f);
    EXPECT_NEAR(cg->alpha, 0.5f, 0.05f);
    player->RunFor(0.5f);
    EXPECT_EQ(cg->alpha, 0.0f);

    vm->StartCoroutine(ViewManager::FadeInView(cg));
    player->RunFor(0.5f);
    // FadeInView takes no duration. From alpha 0 it is at about 0.65 after half a second, ahead of
    // the 0.5 that an even one-second fade would give.
    EXPECT_NEAR(cg->alpha, 0.65f, 0.05f);
    player->RunFor(0.5f);
    EXPECT_EQ(cg->alpha, 1.0f);
}

TEST_F(ViewManagerTest, SharedAnswerSoundsPlayOnTheSharedSource) {
    ViewManager* vm = MakeViewManager();
    vm->audioSource = vm->gameObject()->AddComponent<AudioSource>();
    vm->correctClip = std::make_shared<AudioClip>();
    vm->wrongClip = std::make_shared<AudioClip>();
    vm->PlayCorrectSound();
    // The two clips are separate objects, so comparing pointers tells which one was put on the
    // source. The second sound replaces the first there.
    EXPECT_EQ(vm->audioSource->clip, vm->correctClip);
    vm->PlayWrongSound();
    EXPECT_EQ(vm->audioSource->clip, vm->wrongClip);
}

// ---- Device metrics -----------------------------------------------------------------------

TEST_F(ViewManagerTest, CanvasClassAndOrientationAtScreenSizes) {
    // The persistent canvas has one unit per 96 dpi: units = pixels x 96 / dpi.
    const struct {
        int w, h;
        float dpi;
        float canvasW, canvasH;
        bool tablet;
        ORIENTATION_SCREEN orientation;
        float dpiFactor;
    } cases[] = {
        {1080, 1920, 480.0f, 216.0f, 384.0f, false, ORIENTATION_SCREEN::portrait, 4.8f},   // phone
        {1920, 1080, 480.0f, 384.0f, 216.0f, true, ORIENTATION_SCREEN::landscape, 4.8f},   // phone turned
        {1536, 2048, 192.0f, 768.0f, 1024.0f, true, ORIENTATION_SCREEN::portrait, 1.92f},  // tablet
        {500, 800, 192.0f, 250.0f, 400.0f, false, ORIENTATION_SCREEN::portrait, 1.92f},    // exactly 250
        {1080, 1080, 96.0f, 1080.0f, 1080.0f, true, ORIENTATION_SCREEN::squared, 0.96f},
        {800, 600, 0.0f, 800.0f, 600.0f, true, ORIENTATION_SCREEN::landscape, 1.0f},  // no dpi reported
    };
    ViewManager* vm = MakeViewManager();
    // One ViewManager serves all rows, and the metrics are measured again only when the pixel
    // width changes. Neighbouring rows therefore need different widths, or the second would be
    // checked against the numbers of the first.
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Screen::SetDpi(c.dpi);
        // Comes first because the call refreshes the static canvas values that the next lines
        // read.
        EXPECT_EQ(vm->GetOrientation(), c.orientation) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(ViewManager::canvasWidth, c.canvasW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(ViewManager::canvasHeight, c.canvasH);
        EXPECT_EQ(vm->IsTablet(), c.tablet) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(ViewManager::dpiScaleFactor, c.dpiFactor);
        EXPECT_EQ(vm->prevSize, c.w);
    }
}

TEST_F(ViewManagerTest, MetricsAreReviewedOnlyWhenTheScreenWidthChanges) {
    Screen::SetResolution(1000, 2000);
    Screen::SetDpi(96.0f);
    ViewManager* vm = MakeViewManager();
    vm->ReviewSizeDevice();
    EXPECT_FLOAT_EQ(ViewManager::canvasHeight, 2000.0f);
    // Only the height changes, from 2000 to 1500, so the old canvas height stays. One more pixel
    // of width, 1001, is enough to have it measured again.
    Screen::SetResolution(1000, 1500);
    vm->ReviewSizeDevice();
    EXPECT_FLOAT_EQ(ViewManager::canvasHeight, 2000.0f);
    Screen::SetResolution(1001, 1500);
    vm->ReviewSizeDevice();
    EXPECT_FLOAT_EQ(ViewManager::canvasHeight, 1500.0f);
}

TEST_F(ViewManagerTest, TvClassCountsEveryLandscapeScreen) {
    // A row gives either a feature the platform reports or an error its query fails with. With
    // neither, the shape of the screen decides: landscape is a TV, square and portrait are not.
    struct Case {
        const char* name;
        int w, h;
        const char* feature;  // reported by the platform, or null
        const char* error;    // the query fails with it, or null
        bool tv;
    };
    // A reported feature makes even a portrait screen a TV. When the query fails, landscape alone
    // is no longer enough: the size must also be a common TV one. 1920 x 1080 and 1280 x 720 pass,
    // while 1600 x 900 has the same 16:9 shape and is refused.
    const Case cases[] = {
        {"portrait phone", 1080, 1920, nullptr, nullptr, false},
        {"landscape phone", 1920, 1080, nullptr, nullptr, true},
        {"square", 1080, 1080, nullptr, nullptr, false},
        {"leanback", 1080, 1920, "android.software.leanback", nullptr, true},
        {"television", 1080, 1920, "android.hardware.type.television", nullptr, true},
        {"error, full HD", 1920, 1080, nullptr, "no context", true},
        {"error, 720p", 1280, 720, nullptr, "no context", true},
        {"error, wide but odd size", 1600, 900, nullptr, "no context", false},
        {"error, 4:3", 1024, 768, nullptr, "no context", false},
    };
    ViewManager* vm = MakeViewManager();
    Screen::SetDpi(96.0f);
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        // The query is static and outlives this pass of the loop, so it captures the row by value.
        // Failure is signalled by filling error; returning false with error untouched means the
        // feature is absent.
        ViewManager::systemFeatureQuery = [c](const std::string& feature, std::string& error) {
            if (c.error) {
                error = c.error;
                return false;
            }
            return c.feature && feature == c.feature;
        };
        Debug::Capture log;
        EXPECT_EQ(vm->IsTV(), c.tv) << c.name;
        if (c.error) {
            EXPECT_TRUE(log.Contains("<IsTV> Could not check. no context")) << c.name;
            EXPECT_TRUE(log.Contains("<IsTV> isWideScreen / isCommonTVResolution ")) << c.name;
        }
    }
    // Without a platform query: the screen decides; on tvOS always a TV.
    ViewManager::systemFeatureQuery = {};
    Screen::SetResolution(2000, 1000);
    EXPECT_TRUE(vm->IsTV());
    Screen::SetResolution(1000, 2000);
    EXPECT_FALSE(vm->IsTV());
    // The screen is still the portrait one that has just been refused, so the answer can only come
    // from this flag.
    ViewManager::tvOS = true;
    EXPECT_TRUE(vm->IsTV());
}

TEST_F(ViewManagerTest, DeviceTypeByPlatformAndDiagonal) {
    // The diagonal in inches is the pixel diagonal over the dpi: 1536 x 2048 has 2560 pixels, and
    // 2560 / 264 = 9.7. That is a tablet on Android, but stays a phone on iPhone or with
    // debugIphoneX set, whatever the size.
    const struct {
        RuntimePlatform platform;
        bool debugIphoneX;
        int w, h;
        float dpi;
        DeviceType type;
    } cases[] = {
        {RuntimePlatform::Android, false, 1080, 1920, 480.0f, DeviceType::STANDARD_PHONE},  // 4.6 in
        {RuntimePlatform::Android, false, 1536, 2048, 264.0f, DeviceType::TABLET},          // 9.7 in
        {RuntimePlatform::Android, false, 1300, 1000, 251.0f, DeviceType::TABLET},          // 6.53 in
        {RuntimePlatform::IPhonePlayer, false, 1536, 2048, 264.0f, DeviceType::STANDARD_PHONE},
        {RuntimePlatform::Android, true, 1536, 2048, 264.0f, DeviceType::STANDARD_PHONE},
    };
    for (const auto& c : cases) {
        Restart();
        Application::SetPlatform(c.platform);
        Screen::SetResolution(c.w, c.h);
        Screen::SetDpi(c.dpi);
        ViewManager* vm = MakeViewManager();
        vm->debugIphoneX = c.debugIphoneX;
        EXPECT_EQ(vm->GetDeviceType(), c.type) << c.w << "x" << c.h << " at " << c.dpi;
    }
    // The limit itself still belongs to the phones; the 1300 x 1000 row, at 6.53 inches, is just
    // above it. The exact value is passed in directly because pixels and dpi would rarely give it
    // without rounding.
    EXPECT_EQ(DeviceMetrics::DeviceTypeOf(false, false, 6.5f), DeviceType::STANDARD_PHONE);
}

TEST_F(ViewManagerTest, ResizeUiGivesPanelsTheWidthForTheOrientation) {
    ViewManager* vm = MakeViewManager();
    // At 96 dpi one canvas unit is one pixel, so the screen sizes in the table can be compared
    // with panel sizes directly.
    Screen::SetDpi(96.0f);
    const struct {
        int w, h;
        float panelWidth;
    } cases[] = {{1080, 1080, 1080.0f}, {800, 1200, 800.0f}, {1000, 500, 400.0f}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        RectTransform* panel = RectTransform::Create("panel", vm->canvasGeneralElementsApp->transform());
        panel->SetAnchoredPosition(Vector2(30.0f, 40.0f));
        panel->SetSizeDelta(Vector2(10.0f, 20.0f));
        // The panel is moved to the origin and given the full canvas height. Square and portrait
        // screens also give it the full width, while the 1000 x 500 landscape screen gives it 400.
        vm->ResizeUI(panel, nullptr, false, false);
        EXPECT_EQ(panel->sizeDelta(), Vector2(c.panelWidth, static_cast<float>(c.h))) << c.w << "x" << c.h;
        EXPECT_EQ(panel->anchoredPosition(), Vector2::zero());
        vm->ResizeUI(std::vector<RectTransform*>{panel}, nullptr, false, true);
        EXPECT_EQ(panel->sizeDelta().y, static_cast<float>(c.h));
        // An odd size is put back first, so that the next call, with both flags true, can be seen
        // to leave width and height alone.
        panel->SetSizeDelta(Vector2(10.0f, 20.0f));
        vm->ResizeUI(panel, nullptr, true, true);
        EXPECT_EQ(panel->sizeDelta(), Vector2(10.0f, 20.0f));
    }
}

TEST_F(ViewManagerTest, SafeAreaYMovesOnlyRectsBelowTheSafeArea) {
    ViewManager* vm = MakeViewManager();
    Screen::SetResolution(1000, 2000);
    // The safe area starts at y = 100. A rectangle is moved only if its own y lies under that: 20
    // is, 150 is not.
    Screen::SetSafeArea(Rect(0.0f, 100.0f, 1000.0f, 1800.0f));
    RectTransform* below = RectTransform::Create("below", vm->canvasGeneralElementsApp->transform());
    below->SetAnchoredPosition(Vector2(5.0f, 20.0f));
    Debug::Capture log;
    vm->SafeAreaY(below);
    EXPECT_FLOAT_EQ(below->anchoredPosition().y, -15.0f);  // 1800 / (100 + 20), negated
    EXPECT_FLOAT_EQ(below->anchoredPosition().x, 5.0f);
    EXPECT_TRUE(
        log.Contains("<SafeAreaY()> Object below moved from (5.00, -15.00) to (x:0.00, y:100.00, width:1000.00, "
                     "height:1800.00) / Final Y Pos -15.00"));

    RectTransform* above = RectTransform::Create("above", vm->canvasGeneralElementsApp->transform());
    above->SetAnchoredPosition(Vector2(0.0f, 150.0f));
    vm->SafeAreaY(above);
    EXPECT_FLOAT_EQ(above->anchoredPosition().y, 150.0f);

    // A rectangle exactly opposite the safe area's y stays finite.
    RectTransform* opposite = RectTransform::Create("opposite", vm->canvasGeneralElementsApp->transform());
    // The formula divides by the safe area's y plus the rectangle's y, here 100 - 100 = 0. The
    // rectangle must keep its place instead of being sent to infinity.
    opposite->SetAnchoredPosition(Vector2(0.0f, -100.0f));
    vm->SafeAreaY(opposite);
    EXPECT_FLOAT_EQ(opposite->anchoredPosition().y, -100.0f);
}

// ---- Colours and text ------------------------------------------------------------------------

TEST_F(ViewManagerTest, ColourCyclesShareTheirIndices) {
    ViewManager* vm = MakeViewManager();
    const auto pastel = vm->GetBackgroundColors();
    const auto strong = vm->GetStrongColors();
    ASSERT_EQ(pastel.size(), 7u);
    EXPECT_EQ(pastel[0], vm->greenTurquoisePastel);
    EXPECT_EQ(strong[6], vm->violetStrong);

    // Seven calls walk through the whole list in order and the eighth starts again at the first
    // colour.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(vm->GetNextBackgroundColor(), pastel[static_cast<size_t>(i)]);
    EXPECT_EQ(vm->GetNextBackgroundColor(), pastel[0]);

    EXPECT_EQ(vm->GetColor(false, false), strong[0]);
    // Pastel and strong colours share one position: the strong colour above used index 0, so the
    // pastel one here is index 1. The loop below uses up 2 to 6, and the call after it wraps to 0.
    EXPECT_EQ(vm->GetColor(false, true), pastel[1]);
    for (int i = 2; i < 7; ++i) vm->GetColor(false, false);
    EXPECT_EQ(vm->GetColor(false, false), strong[0]);  // back to the first after the last
    for (int i = 0; i < 20; ++i) {
        // A random pick cannot be predicted, so the test only asks that it comes from the pastel
        // list.
        const Color c = vm->GetColor(true, true);
        EXPECT_NE(std::find(pastel.begin(), pastel.end(), c), pastel.end());
    }
}

TEST_F(ViewManagerTest, IntelligenceColoursMaterialsAndNames) {
    DataManager::lang = LANGUAGE::EN;
    DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::EN));
    // Must run before the first lookup: the static colours are empty until GetColorIntelligences
    // fills them, as the check after the two lookups shows.
    EXPECT_EQ(ViewManager::linguisticColor, Color(0, 0, 0, 0));
    EXPECT_EQ(ViewManager::GetColorIntelligences("LIN"), Color::FromBytes(0xFF, 0x49, 0x53));
    EXPECT_EQ(ViewManager::GetColorIntelligences("INTER"), Color::FromBytes(0x32, 0xCB, 0xF4));
    EXPECT_EQ(ViewManager::linguisticColor, Color::FromBytes(0xFF, 0x49, 0x53));
    Debug::Capture log;
    // The three lookups fall back differently for an unknown code: the colour is the naturalistic
    // one with a log entry, the material is the linguistic one, and the name is an empty string.
    EXPECT_EQ(ViewManager::GetColorIntelligences("XYZ"), ViewManager::naturalisticColor);
    EXPECT_TRUE(log.Contains("<activitymanager> - Color not found"));

    ViewManager* vm = MakeViewManager();
    vm->linguistic = std::make_shared<Material>();
    vm->musical = std::make_shared<Material>();
    EXPECT_EQ(vm->GetMaterialIntelligence("MUS"), vm->musical);
    EXPECT_EQ(vm->GetMaterialIntelligence("LIN"), vm->linguistic);
    EXPECT_EQ(vm->GetMaterialIntelligence("other"), vm->linguistic);

    EXPECT_EQ(ViewManager::GetNameIntelligence("MAT"), DataManager::GetTextUI("ui_logical"));
    // The comparison above would also hold if the text table were not loaded and both sides came
    // back empty.
    EXPECT_FALSE(ViewManager::GetNameIntelligence("MAT").empty());
    EXPECT_EQ(ViewManager::GetNameIntelligence("other"), "");
}

TEST_F(ViewManagerTest, AvatarPalette) {
    EXPECT_EQ(ViewManager::GetNuvixColorAvatar("yellow"), nullptr);
    ViewManager::SetColorsAvatars();
    auto yellow = ViewManager::GetNuvixColorAvatar("yellow");
    ASSERT_TRUE(yellow);
    EXPECT_EQ(yellow->name, "yellow");
    EXPECT_EQ(yellow->color, Color::FromBytes(0xF7, 0xCE, 0x0D));
    ViewManager::SetColorsAvatars();  // once only: the same entries
    // Compares the pointers: a second call that rebuilt the palette would give an equal colour in
    // a new object, and entries handed out earlier would no longer be the ones in the list.
    EXPECT_EQ(ViewManager::GetNuvixColorAvatar("yellow"), yellow);
    EXPECT_EQ(ViewManager::GetNuvixColorAvatar("red"), nullptr);
    EXPECT_EQ(ViewManager::GetNuvixColorAvatar("grey"), nullptr);
    // Reachable as a constant with its own alpha, 0x3A, but absent from the avatar list checked
    // below.
    EXPECT_EQ(ViewColors::green_light->color, Color::FromBytes(0x16, 0xCC, 0x92, 0x3A));

    // The order of the list matters as well as its content, so the names are compared as a
    // sequence.
    std::vector<std::string> names;
    for (const auto& c : ViewManager::colorListAvatars) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"yellow", "green", "orange", "blue", "purple", "pink"}));
    EXPECT_EQ(ViewManager::colorListAvatars[0], yellow);
}

TEST_F(ViewManagerTest, HexadecimalColours) {
    EXPECT_EQ(ViewManager::GetColorByHexadecimal("FF0000"), Color(1, 0, 0, 1));
    EXPECT_EQ(ViewManager::GetColorByHexadecimal("00FF0080"), Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(ViewManager::GetColorByHexadecimal("F00"), Color(1, 0, 0, 1));
    // In the short forms every digit is doubled: F, 0, 0, 8 become FF, 00, 00, 88, the last being
    // alpha. Without an alpha the colour is opaque.
    EXPECT_EQ(ViewManager::GetColorByHexadecimal("F008"), Color::FromBytes(255, 0, 0, 0x88));
    // Has a valid length of six but characters that are not hexadecimal digits, which gives
    // transparent black.
    EXPECT_EQ(ViewManager::GetColorByHexadecimal("nothex"), Color(0, 0, 0, 0));
    EXPECT_EQ(ViewManager::GetColorByHexadecimal(""), Color(0, 0, 0, 0));
}

TEST_F(ViewManagerTest, NumberCardColourGroups) {
    EXPECT_EQ(ViewManager::GetColorNumber("12"), 0);  // nothing filled yet
    ViewManager::SetColorsNumbersCards();
    // Groups run 0, 1, 2 in turn and start over at 5 and at 10: 4 is in group 1 but 5 in group 0,
    // 9 in group 1 but 10 in group 0. From 10 on the rest of (n - 10) / 3 gives the group, so 97
    // has 87 / 3 with rest 0. Text that is not wholly a number gives 0: "1x" is not read as 1,
    // which would be group 1.
    const struct {
        const char* n;
        int group;
    } cases[] = {{"0", 0},  {"1", 1},  {"2", 2},   {"3", 0},  {"4", 1},   {"5", 0},  {"6", 1},
                 {"7", 2},  {"8", 0},  {"9", 1},   {"10", 0}, {"11", 1},  {"12", 2}, {"97", 0},
                 {"98", 1}, {"99", 2}, {"100", 0}, {"-1", 0}, {"abc", 0}, {"", 0},   {"1x", 0}};
    for (const auto& c : cases) EXPECT_EQ(ViewManager::GetColorNumber(c.n), c.group) << c.n;
}

TEST_F(ViewManagerTest, UppercaseFirst) {
    EXPECT_EQ(ViewManager::UppercaseFirst(""), "");
    EXPECT_EQ(ViewManager::UppercaseFirst("casa"), "Casa");
    EXPECT_EQ(ViewManager::UppercaseFirst("Casa"), "Casa");
    // The first letter takes two bytes in UTF-8, so the whole character has to be converted, not
    // the first byte.
    EXPECT_EQ(ViewManager::UppercaseFirst("árbol"), "Árbol");
    EXPECT_EQ(ViewManager::UppercaseFirst("ñandú"), "Ñandú");
    EXPECT_EQ(ViewManager::UppercaseFirst("1a"), "1a");
    EXPECT_EQ(ViewManager::UppercaseFirst("ωμέγα"), "Ωμέγα");
    // This letter has no single-character capital in the usual case mapping, so it is left as it
    // is.
    EXPECT_EQ(ViewManager::UppercaseFirst("ßa"), "ßa");
    // A lone continuation byte is not valid UTF-8 and must pass through unchanged. The literal is
    // split because a hex escape takes in all the hex digits that follow, and a, b and c would be
    // read as part of it.
    EXPECT_EQ(ViewManager::UppercaseFirst("\x80"
                                          "abc"),
              "\x80"
              "abc");
}

TEST_F(ViewManagerTest, SkipTutorialMarksTheOnboardingDoneAndOpensTheHousesMenu) {
    struct Bar : Behaviour, TopBarLink {
        int hidden = 0;
        void PlaySoundBackground() override {}
        void StopSoundBackground() override {}
        void HideSkipTutorialButton() override { ++hidden; }
    };
    Enter(SCENE::Tutorial);
    ViewManager* vm = MakeViewManager();
    auto* bar = vm->gameObject()->AddComponent<Bar>();
    vm->uIMain = bar;
    vm->SkipTutorial();
    // Each flag is kept both in PlayerPrefs and in a static field of DataManager. Both are
    // checked, since the stored one lasts beyond this run and the static one is what the running
    // app can read.
    for (const auto* key : {&DataManager::ONBOARDING_COMPLETED, &DataManager::ONBOARDING_PHASE,
                            &DataManager::HINT_TOUCH_HUB, &DataManager::HINT_DRAG_HUB})
        EXPECT_EQ(PlayerPrefs::GetInt(*key), 1) << *key;
    EXPECT_EQ(DataManager::ONBOARDING_COMPLETED_APP, 1);
    EXPECT_EQ(DataManager::ONBOARDING_PHASE_APP, 1);
    EXPECT_EQ(DataManager::HINT_TOUCH_HUB_APP, 1);
    EXPECT_EQ(DataManager::HINT_DRAG_HUB_APP, 1);
    EXPECT_EQ(bar->hidden, 1);
    EXPECT_EQ(vm->newScene, "MenuHouses");
    EXPECT_EQ(vm->lastScene, "Tutorial");
}

TEST_F(ViewManagerTest, TermsPageFollowsTheLanguage) {
    const struct {
        LANGUAGE lang;
        // Points at the DataManager constant, so the test follows the address if it is changed. A
        // language without a page of its own, here _null, opens the English one.
        const std::string* url;
    } cases[] = {{LANGUAGE::ES, &DataManager::URL_TERMS_CONDITIONS_ES},
                 {LANGUAGE::EN, &DataManager::URL_TERMS_CONDITIONS_EN},
                 {LANGUAGE::PT, &DataManager::URL_TERMS_CONDITIONS_PT},
                 {LANGUAGE::AR, &DataManager::URL_TERMS_CONDITIONS_AR},
                 {LANGUAGE::_null, &DataManager::URL_TERMS_CONDITIONS_EN}};
    for (const auto& c : cases) {
        DataManager::lang = c.lang;
        ViewManager::ShowTermsAndConditions();
        ASSERT_FALSE(Application::openedURLs().empty());
        EXPECT_EQ(Application::openedURLs().back(), *c.url) << static_cast<int>(c.lang);
    }
}

TEST_F(ViewManagerTest, OnlyAShownWindowIsUnderThePointer) {
    ViewManager* vm = MakeViewManager();
    EventSystem::current();
    // The middle of the screen is where the maintenance window opens. The frame after it lets the
    // new pointer position arrive.
    InputSimulator::MoveMouse(Vector2(Screen::width() / 2.0f, Screen::height() / 2.0f));
    Frames(1);
    EXPECT_FALSE(ViewManager::IsPointerOverUIObject());
    vm->ShowWindowMaintenance(true);
    // No frame runs between showing the window and asking, so the answer follows the canvas group
    // at once. The hidden window still exists at that spot, but lets the pointer through.
    EXPECT_TRUE(ViewManager::IsPointerOverUIObject());
    vm->ShowWindowMaintenance(false);
    EXPECT_FALSE(ViewManager::IsPointerOverUIObject());
}

}  // namespace

namespace {

// A passport grid that counts what the window asks of it.
struct FakePassportGrid : Behaviour, PassportGridLink {
    int layouts = 0, games = 0, stories = 0;
    bool storiesTab = false;
    void SetUIParameterPassport() override { ++layouts; }
    void BuildGridGames() override { ++games; }
    void BuildGridStories() override { ++stories; }
    // Answers from the build counters, so the fake reports a grid as created once it has been
    // asked to build it. That is what lets the test see that no second build is requested.
    bool createdActivitiesGrid() const override { return games > 0; }
    bool createdStoriesGrid() const override { return stories > 0; }
    bool lastTabIsStories() const override { return storiesTab; }
};

}  // namespace

TEST_F(ViewManagerTest, PassportWindowBuildsTheTabsGridOnceAndReportsItsScreen) {
    engine::Analytics::SetFileEnabled(false);
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    ViewManager* vm = MakeViewManager();
    auto* gridObject = GameObject::Create("grid");
    // The grid sits under the passport window and is not assigned to the ViewManager, which has to
    // find it there by itself.
    gridObject->transform()->SetParent(vm->contWindowsPassport->transform());
    auto* grid = gridObject->AddComponent<FakePassportGrid>();
    // Drops whatever the setup reported, so that only the calls below are counted.
    engine::Analytics::Clear();

    for (int i = 0; i < 3; ++i) vm->ShowWindowsPassport(true);
    EXPECT_EQ(LinkOf<PassportGridLink>(vm->uiPassportGrid), grid);  // found on the window
    EXPECT_EQ(grid->layouts, 1);
    EXPECT_EQ(grid->games, 1);
    EXPECT_EQ(grid->stories, 0);
    EXPECT_TRUE(Shown(vm->contWindowsPassport));

    // The stories tab was open last: its grid, once.
    grid->storiesTab = true;
    vm->ShowWindowsPassport(true);
    vm->ShowWindowsPassport(false);
    vm->ShowWindowsPassport(true);
    EXPECT_EQ(grid->games, 1);
    EXPECT_EQ(grid->stories, 1);
    EXPECT_EQ(grid->layouts, 1);

    int passportScreens = 0;
    for (const auto& e : engine::Analytics::events())
        if (e.Text("name_screen_view") == "passport") ++passportScreens;
    // Three showings in the loop and two with the stories tab make five; the hide between them
    // adds none.
    EXPECT_EQ(passportScreens, 5) << "each time it is shown, never when hidden";
    vm->ShowWindowsPassport(false);
    EXPECT_TRUE(Hidden(vm->contWindowsPassport));
}

TEST_F(ViewManagerTest, MetricsReachTheDataStoreAndTheShaderNudgeRestoresTheScreen) {
    auto* dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
    Screen::SetDpi(192.0f);
    Screen::SetResolution(2000, 1500);
    // Clears the static width left from before, so that the values copied to the data store have
    // to come from this screen: 2000 x 96 / 192 = 1000 units.
    ViewManager::canvasWidth = 0.0f;
    ViewManager* vm = MakeViewManager();
    vm->ReviewSizeDevice();
    EXPECT_EQ(dm->width, ViewManager::canvasWidth);
    EXPECT_EQ(dm->height, ViewManager::canvasHeight);
    EXPECT_GT(dm->width, 0.0f);
    EXPECT_FLOAT_EQ(dm->dpiScaleFactor, 1.92f);

    // Makes the window 10 pixels larger in both directions for a moment, then restores it. The
    // size is wrong for a few frames, and the original has to be back within the eight frames that
    // follow.
    vm->FixShaderBug();
    Frames(1);
    EXPECT_EQ(Screen::width(), 2010);
    EXPECT_EQ(Screen::height(), 1510);
    Frames(8);  // 0.125 s
    EXPECT_EQ(Screen::width(), 2000);
    EXPECT_EQ(Screen::height(), 1500);
}
