/*
 * Runs the app's shared view layer: it routes scene changes, builds and toggles the common
 * windows, measures the canvas and hands out colours, materials and sounds. Navigation stores the
 * target in newScene and the origin in lastScene, then opens the Loader scene; the maintenance
 * retry goes straight to its scene instead. The windows are created hidden at wake-up, sized when
 * first needed and then switched through their canvas groups. Layout code depends on the
 * process-wide canvas metrics, which ReviewSizeDevice must have filled before they are read.
 */
#include "core/view/ViewManager.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManagerWindows.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/SceneUtils.h"
#include "util/scene/ScreenUtils.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(ViewManager);

// The instance pointer is process state as well.
[[maybe_unused]] const bool instanceReset = engine::StaticReset::NullOnReset(ViewManager::instance);

using engine::CanvasGroup;
using engine::Color;
using engine::Debug;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string Format2(float v) {
    char buf[32];
    // The cast spells out the promotion that a variadic call makes anyway. A huge value is cut to
    // the 31 characters that fit, not written past the buffer.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string ToString(const Vector2& v) { return "(" + Format2(v.x) + ", " + Format2(v.y) + ")"; }

std::string ToString(const engine::Rect& r) {
    return "(x:" + Format2(r.x) + ", y:" + Format2(r.y) + ", width:" + Format2(r.width) +
           ", height:" + Format2(r.height) + ")";
}

}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

void ViewManager::Awake() {
    // A later copy stops here, so it builds no second canvas and no second set of windows.
    if (!ClaimInstance()) return;
    // A canvas assigned in the scene is kept; one is built under this object just when the field
    // is empty.
    if (!canvasGeneralElementsApp) {
        RectTransform* canvas = ViewManagerWindows::BuildCanvas(transform(), "CanvasGeneralElementsApp");
        canvasGeneralElementsApp = canvas->gameObject();
    }
    BuildWindows(canvasGeneralElementsApp->transform());
}

void ViewManager::OnDestroy() { ReleaseInstance(); }

void ViewManager::Update() {
    if (IsDesktop() && engine::Input::GetKey(engine::KeyCode::Escape)) engine::Application::Quit();
}

// ---- Navigation ---------------------------------------------------------------------------

std::string ViewManager::ActiveSceneName() const { return engine::SceneManager::GetActiveScene().name(); }

// Both overloads meet in the string version, so the banners and the two scene fields are handled
// in one place.
void ViewManager::LoadScene(SCENE scene) { LoadScene(SceneName(scene)); }

void ViewManager::LoadScene(const std::string& nameScene) {
    HideBanners();
    newScene = nameScene;
    // Read before the Loader is requested, while the scene being left is still the active one.
    // Going from World to MenuHouses leaves newScene "MenuHouses" and lastScene "World".
    lastScene = ActiveSceneName();
    engine::SceneManager::LoadScene(SceneName(SCENE::Loader));
}

void ViewManager::CallLoaderActivity() {
    Debug::LogWarning("<manager> = CallLoaderActivity()");
    if (auto* ab = engine::FindObjectOfType<AssetBundleManagerLink>()) {
        // The link is a plain interface without a game object of its own, so the cast to Component
        // is needed to reach the object that has to go.
        if (auto* component = dynamic_cast<engine::Component*>(ab)) engine::Destroy(component->gameObject());
    }
    HideBanners();
    HideUIMain();
    // HideUIMain changes just the canvas group, so the bar's background music has to be stopped
    // separately or it would play on through the activity.
    if (auto* bar = LinkOf<TopBarLink>(uIMain)) bar->StopSoundBackground();
    // Stays set across the scene change so the Loader can see it; ReturnToWorld clears it again.
    needSynch = true;
    newScene = SceneName(SCENE::Synchronization);
    lastScene = ActiveSceneName();
    ShowWindowsPassport(false);
    // The wake lock and the sleep setting keep the screen on, since the player may not touch it
    // while the activity loads.
    engine::Platform::RequestWakeLock();
    engine::Screen::SetSleepTimeoutNever(true);
    engine::SceneManager::LoadScene(SceneName(SCENE::Loader));
}

void ViewManager::FreeAssetBundleManager() {
    if (auto* ab = engine::FindObjectOfType<AssetBundleManagerLink>()) ab->Free();
}

void ViewManager::ReturnToWorld() {
    Debug::Log("SHOW ADVICE");
    // The cause matters even when hiding: the texts are rewritten on each call, so this also puts
    // the window back to the plain no-internet wording.
    ShowWindowAdviceInternet(false, ConnectivityError::NO_INTERNET);
    FreeAssetBundleManager();
    // Cleared before LoadScene, otherwise the Loader would take the bundle road again instead of
    // opening the world.
    needSynch = false;
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetNeedRefreshWorld();
    LoadScene(GetWorldScene());
}

void ViewManager::GoToLogin() {
    ShowWindowAdviceExpiredSession(false);
    FreeAssetBundleManager();
    // The music, the passport and the no-connection window are dealt with just when leaving the
    // world scene. The comparison follows arWorldActive, so the augmented world counts when that
    // is on.
    if (ActiveSceneName() == GetWorldScene()) {
        if (auto* bar = LinkOf<TopBarLink>(uIMain)) bar->StopSoundBackground();
        ShowWindowsPassport(false);
        ShowWindowAdviceInternet(false, ConnectivityError::NO_INTERNET);
    }
    // The logged-in mark is removed before the login scene is requested, so that scene starts with
    // the user logged out.
    DataManager::SetUserLogged(0);
    LoadScene(SCENE::LoginSignUpAccount);
}

std::string ViewManager::GetWorldScene() const { return SceneName(arWorldActive ? SCENE::WorldAR : SCENE::World); }

// ---- Windows ------------------------------------------------------------------------------

void ViewManager::BuildWindows(engine::Transform* parent) {
    if (!parent) return;
    // The buttons keep this reference instead of a raw pointer and test it on each press, so a
    // press after the manager is gone does nothing.
    Ref<ViewManager> self(this);
    // Turns a member function without arguments into a button callback with that same test, so
    // each window can name its action directly.
    auto call = [self](void (ViewManager::*action)()) {
        return [self, action]() {
            if (self) (self.get()->*action)();
        };
    };
    // Later windows draw over earlier ones: the expired session over everything.
    if (!contWindowsPassport) {
        // Its button closes it; the grid inside belongs to the passport's own component.
        AdviceWindow w = ViewManagerWindows::BuildWindow(parent, "WindowsPassport", false, [self]() {
            if (self) self->ShowWindowsPassport(false);
        });
        // Each block is guarded by its group field: a window assigned in the scene, or built by an
        // earlier call, is left as it is, and its panel and button fields are not touched either.
        contWindowsPassport = w.cont;
        windowsPassport = w.panel;
        buttonWindowsPassport = w.button;
    }
    if (!contWindowsAdviceNeedInternet) {
        AdviceWindow w = ViewManagerWindows::BuildWindow(parent, "WindowsAdviceNeedInternet", true,
                                                         call(&ViewManager::ReturnToWorld),
                                                         {"UI/Windows/icon_no_internet", "", "ui_continue"});
        contWindowsAdviceNeedInternet = w.cont;
        windowsAdviceNeedInternet = w.panel;
        // The title and body are kept for this window because ShowWindowAdviceInternet changes
        // them with the cause; the other windows keep the texts they are built with.
        contWindowsAdviceTitle = w.title;
        contWindowsAdviceText = w.text;
        buttonWindowsAdviceNeedInternet = w.button;
    }
    if (!uIWindowsMaintenance) {
        AdviceWindow w = ViewManagerWindows::BuildWindow(
            parent, "WindowsMaintenance", false, call(&ViewManager::RetryAfterMaintenance),
            {"UI/Windows/icon_maintenance", "ui_maintenance_title_advice", "general_try_again"});
        // No panel is stored here, since ShowWindowMaintenance leaves the sizing to a
        // MaintenanceLayoutLink on the same object.
        uIWindowsMaintenance = w.cont;
        buttonWindowsMaintenance = w.button;
    }
    if (!contWindowsAdviceExpiredSession) {
        AdviceWindow w =
            ViewManagerWindows::BuildWindow(parent, "WindowsAdviceExpiredSession", true, call(&ViewManager::GoToLogin),
                                            {"UI/Windows/icon_session", "ui_expired_session_title_advice",
                                             "ui_login_one_line", "ui_expired_session_description_advice"});
        contWindowsAdviceExpiredSession = w.cont;
        windowsAdviceExpiredSession = w.panel;
        buttonWindowsAdviceExpiredSession = w.button;
    }
}

void ViewManager::ShowWindowAdviceInternet(bool show, ConnectivityError ce) {
    // A width of zero means "not sized yet". The size is worked out on the first call that finds
    // the panel and is reused afterwards; while the panel is missing, the width stays zero and the
    // next call tries again.
    if (wWNI == 0.0f && windowsAdviceNeedInternet) {
        ReviewSizeDevice();
        const Vector2 size = ViewManagerWindows::NoInternetSize(canvasWidth, IsTablet());
        wWNI = size.x;
        hHNI = size.y;
        windowsAdviceNeedInternet->SetSizeDelta(size);
    }
    std::string title, body;
    bool known = true;
    switch (ce) {
        case ConnectivityError::NO_INTERNET:
            title = "ui_internet_lost_title_advice";
            body = "ui_internet_lost_description_advice";
            break;
        case ConnectivityError::AB_NOT_FOUND:
            title = "ui_internet_lost_assetbundles_title_advice";
            body = "ui_internet_lost_assetbundles_description_advice";
            break;
        // An unlisted cause leaves the texts of the previous call in place, but the window is
        // still shown or hidden.
        default: known = false;
    }
    if (known) {
        if (contWindowsAdviceTitle) contWindowsAdviceTitle->text = DataManager::GetTextUI(title);
        if (contWindowsAdviceText) contWindowsAdviceText->text = DataManager::GetTextUI(body);
    }
    ActiveCanvasGroup(contWindowsAdviceNeedInternet.get(), show);
}

void ViewManager::ShowWindowAdviceExpiredSession(bool show) {
    Debug::Log(std::string("<windows><login> - ShowWindowAdviceExpiredSessio() ") + TrueFalse(show));
    // The citizens' voices are the inverse of the window: off while it is open, on again when it
    // closes.
    EnableNPCsInWorld(!show);
    // 75 and 80 are the phone's width and height percentages, 50 and 75 the tablet's. The case
    // name makes SetSizeWindowsAdvice fill wWES, which is what keeps this from running again.
    if (wWES == 0.0f && windowsAdviceExpiredSession)
        SetSizeWindowsAdvice(windowsAdviceExpiredSession.get(), "EXPIRED_SESSION", 75, 80, 50, 75);
    ActiveCanvasGroup(contWindowsAdviceExpiredSession.get(), show);
}

void ViewManager::ShowWindowMaintenance(bool show) {
    Debug::Log(std::string("<ui><windows> - ShowWindowMaintenance() ") + TrueFalse(show));
    EnableNPCsInWorld(!show);
    if (show && uIWindowsMaintenance) {
        // The layout is computed before the group becomes visible, so the window does not appear
        // at an old size. Hiding needs no layout.
        if (auto* layout = uIWindowsMaintenance->gameObject()->GetComponent<MaintenanceLayoutLink>())
            layout->SetSizeUI();
    }
    ActiveCanvasGroup(uIWindowsMaintenance.get(), show);
}

void ViewManager::RetryAfterMaintenance() {
    HideUIMain();
    ShowWindowMaintenance(false);
    // Loads directly, without the Loader scene, so newScene and lastScene keep their earlier
    // values.
    engine::SceneManager::LoadScene(SceneName(SCENE::MainApp));
}

void ViewManager::ShowWindowsCountrySelector() {
    auto* window = LinkOf<CountrySelectorLink>(uIWindowsCountrySelector);
    if (!window) return;
    // Size and content are set while the group is still hidden; it is revealed last, so no
    // half-filled window is seen.
    window->SetSizeUI();
    window->SetInfo();
    ActiveCanvasGroup(window->CountrySelectorGroup(), true);
}

void ViewManager::HideWindowsCountrySelector() {
    if (auto* window = LinkOf<CountrySelectorLink>(uIWindowsCountrySelector))
        ActiveCanvasGroup(window->CountrySelectorGroup(), false);
}

void ViewManager::ShowWindowsPassport(bool show) {
    Debug::Log(std::string("<ui><passport> ShowWindowsPassport() ") + TrueFalse(show));
    EnableNPCsInWorld(!show);
    // The grid is looked up once and kept as a Component, because the field has to refer to a
    // scene object; LinkOf turns it back into the interface below.
    if (!uiPassportGrid && contWindowsPassport) {
        if (auto* grid = contWindowsPassport->GetComponentInChildren<PassportGridLink>(true))
            uiPassportGrid = dynamic_cast<engine::Component*>(grid);
    }
    PassportGridLink* grid = LinkOf<PassportGridLink>(uiPassportGrid);
    if (wWP == 0.0f && windowsPassport) {
        SetSizeWindowsAdvice(windowsPassport.get(), "PASSPORT", 85, 165, 80, 130);
        // Comes after the panel has its size and wWP and hHP are filled, so the grid's own
        // measures can build on them.
        if (grid) grid->SetUIParameterPassport();
    }
    if (grid) {
        // Just the grid of the tab used last is built, and just if it does not exist yet. This
        // also runs when the window is being hidden.
        if (grid->lastTabIsStories()) {
            if (!grid->createdStoriesGrid()) grid->BuildGridStories();
        } else if (!grid->createdActivitiesGrid()) {
            grid->BuildGridGames();
        }
    }
    if (show && DataManager::instance) DataManager::instance->LogScreen("passport");
    ActiveCanvasGroup(contWindowsPassport.get(), show);
}

// True tells the caller that a window now covers the result. For example 503 opens maintenance and
// gives true, while 200 changes nothing and gives false.
bool ViewManager::ShowWindowForResult(int resultCode) {
    switch (resultCode) {
        case RESULT_EXPIRED_SESSION: ShowWindowAdviceExpiredSession(true); return true;
        case RESULT_MAINTENANCE: ShowWindowMaintenance(true); return true;
        default: return false;
    }
}

void ViewManager::SetSizeWindowsAdvice(RectTransform* window, const std::string& caseWindows, float sWP, float sHP,
                                       float sWT, float sHT) {
    // canvasWidth is zero until the first review, so it must be refreshed before the size and the
    // tablet test use it.
    ReviewSizeDevice();
    const Vector2 size = ViewManagerWindows::AdviceSize(canvasWidth, IsTablet(), sWP, sHP, sWT, sHT);
    if (window) window->SetSizeDelta(size);
    wC = size.x;
    hC = size.y;
    // The case name picks which pair of fields remembers the size; any other name updates just wC
    // and hC. Those two hold whichever window was sized last.
    if (caseWindows == "PASSPORT") {
        wWP = size.x;
        hHP = size.y;
    } else if (caseWindows == "EXPIRED_SESSION") {
        wWES = size.x;
        hHES = size.y;
    }
}

void ViewManager::ShowUIMain() {
    // Counts each call, including those made while the bar is already visible.
    ++ui;
    if (auto* bar = LinkOf<TopBarLink>(uIMain)) bar->PlaySoundBackground();
    // The fade starts only from a fully hidden bar, so a repeated call does not make a visible one
    // blink. Touches are switched on here because FadeInCanvasGroup changes nothing but alpha.
    if (canvasGroupUIMain && canvasGroupUIMain->alpha <= 0.0f) {
        canvasGroupUIMain->blocksRaycasts = true;
        canvasGroupUIMain->interactable = true;
        StartCoroutine(FadeInCanvasGroup(canvasGroupUIMain, 0.5f));
    }
}

void ViewManager::HideUIMain() { ActiveCanvasGroup(canvasGroupUIMain.get(), false); }

void ViewManager::HideBanners() {
    for (const auto* banner : {&bannerCompanion, &bannerNPC}) {
        if (auto* b = LinkOf<MessageBannerLink>(*banner); b && b->IsShowingMessage()) b->HideMessageNow();
    }
}

void ViewManager::EnableNPCsInWorld(bool e) {
    // The window methods call this from whatever scene is active, so leaving early here spares
    // them the check.
    if (ActiveSceneName() != GetWorldScene()) return;
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetEnableVoices(e);
}

void ViewManager::ShowTermsAndConditions() {
    if (DataManager::instance) DataManager::instance->LogEvent("parent_section", "action", "read_terms_conditions");
    // English is the default; the switch replaces it for Spanish, Portuguese and Arabic. Pointing
    // at the stored text avoids copying it.
    const std::string* url = &DataManager::URL_TERMS_CONDITIONS_EN;
    switch (DataManager::lang) {
        case LANGUAGE::ES: url = &DataManager::URL_TERMS_CONDITIONS_ES; break;
        case LANGUAGE::PT: url = &DataManager::URL_TERMS_CONDITIONS_PT; break;
        case LANGUAGE::AR: url = &DataManager::URL_TERMS_CONDITIONS_AR; break;
        default: break;
    }
    engine::Application::OpenURL(*url);
}

void ViewManager::SkipTutorial() {
    DataManager::SetOnboardingCompleted(1);
    DataManager::SetOnboardingPhase(1);
    DataManager::SetHintTouchHub(1);
    DataManager::SetHintDragHub(1);
    if (auto* bar = LinkOf<TopBarLink>(uIMain)) bar->HideSkipTutorialButton();
    LoadScene(SCENE::MenuHouses);
}

// ---- Canvas groups ------------------------------------------------------------------------

void ViewManager::ActiveCanvasGroup(CanvasGroup* cg, bool act) {
    if (!cg) return;
    cg->alpha = act ? 1.0f : 0.0f;
    // Alpha alone would only make the group invisible; without this a hidden window could still
    // catch touches meant for what lies beneath it.
    cg->blocksRaycasts = act;
    cg->interactable = act;
}

engine::Routine ViewManager::FadeInCanvasGroup(Ref<CanvasGroup> cg, float time) {
    // Guards the division below. The group keeps the alpha it had, so a zero time does not make it
    // visible.
    if (time <= 0.0f) co_return;
    float t = 0.0f;
    // The reference is tested again after each wait, because the group may be destroyed during the
    // fade.
    while (cg) {
        t += engine::Time::deltaTime();
        // Alpha follows elapsed time from zero, whatever it was before. With a time of 0.5 and
        // frames of 0.02 s, the first step gives 0.04 and about 25 steps reach 1.
        cg->alpha = engine::Mathf::Clamp01(t / time);
        if (t >= time) {
            cg->alpha = 1.0f;
            co_return;
        }
        co_await engine::Wait::Frame();
    }
}

engine::Routine ViewManager::FadeOutCanvasGroup(Ref<CanvasGroup> cG, float time) {
    while (cG && cG->alpha > 0.0f) {
        // Subtracts from the current alpha, so a group at 0.5 needs half the given time. Touches
        // and interactivity stay as they were; the caller switches them off if needed.
        cG->alpha -= engine::Time::deltaTime() / time;
        if (cG->alpha < 0.0f) cG->alpha = 0.0f;
        if (cG->alpha <= 0.0f) co_return;
        co_await engine::Wait::Frame();
    }
}

engine::Routine ViewManager::FadeInView(Ref<CanvasGroup> cg) {
    if (!cg) co_return;
    cg->alpha = 0.0f;
    while (cg && cg->alpha <= 1.0f) {
        // A fixed speed of 1.3 per second: from the zero set above, the view is fully visible
        // after about 0.77 s.
        cg->alpha += engine::Time::deltaTime() * 1.3f;
        if (cg->alpha > 1.0f) {
            cg->alpha = 1.0f;
            co_return;
        }
        co_await engine::Wait::Frame();
    }
}

void ViewManager::SetRenderCameraToCanvas(engine::GameObject* canvas, engine::GameObject* cam) {
    if (!canvas || !cam) return;
    // The camera is replaced even if `cam` carries none, in which case the canvas ends up without
    // one.
    if (auto* c = canvas->GetComponent<engine::Canvas>()) c->worldCamera = cam->GetComponent<engine::Camera>();
}

void ViewManager::SortOrderCanvasIncrement(engine::Canvas* canvas) {
    if (canvas) ++canvas->sortingOrder;
}

void ViewManager::SortOrderCanvasDecrease(engine::Canvas* canvas) {
    if (canvas) --canvas->sortingOrder;
}

bool ViewManager::IsPointerOverUIObject() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return !engine::EventSystem::current().RaycastAll(Vector2(p.x, p.y)).empty();
}

void ViewManager::DestroyChilds(engine::GameObject* obj) {
    SceneUtils::DestroyChildren(obj ? obj->transform() : nullptr);
}

std::string ViewManager::UppercaseFirst(const std::string& s) {
    if (s.empty()) return {};
    // The first character's UTF-8 bytes.
    const auto lead = static_cast<unsigned char>(s[0]);
    // The lead byte gives the length of the UTF-8 character: "é" starts with 0xC3 and takes 2
    // bytes, "€" starts with 0xE2 and takes 3. A stray continuation byte counts as 1.
    size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A text cut off in the middle of a character is shorter than its lead byte promises.
    if (n > s.size()) n = s.size();
    const std::string first = s.substr(0, n);
    const std::u32string code = UnicodeText::ToUtf32(first);
    // Bytes that do not decode to one valid character leave the whole text unchanged.
    if (code.size() != 1 || code[0] == U'\uFFFD') return s;
    std::string upper = UnicodeText::ToUpper(first);
    // One character stays one character ("ß" keeps its form).
    if (UnicodeText::ToUtf32(upper).size() != 1) upper = first;
    // The rest is taken from the original at byte n, so the result holds even if the capital has
    // another byte length. "élan" becomes "É" plus "lan".
    return upper + s.substr(n);
}

// ---- Device metrics -----------------------------------------------------------------------

void ViewManager::StoreCanvasMetrics(float width, float height, float dpiFactor) {
    canvasWidth = width;
    canvasHeight = height;
    dpiScaleFactor = dpiFactor;
    // The data store keeps them for every layout.
    if (auto* store = DataManager::instance) {
        // The copy is skipped while there is no data store; the static fields above are set either
        // way.
        store->width = width;
        store->height = height;
        store->dpiScaleFactor = dpiFactor;
    }
}

void ViewManager::FixShaderBug() { StartCoroutine(FixShaderBugRoutine()); }

engine::Routine ViewManager::FixShaderBugRoutine() {
    // Both sides are read before the change; read after the wait, they would give the enlarged
    // size and the screen would not return to its own.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    engine::Screen::SetResolution(width + 10, height + 10);
    co_await engine::Wait::Seconds(0.1f);
    engine::Screen::SetResolution(width, height);
}

void ViewManager::ReviewSizeDevice() {
    const int screenWidth = engine::Screen::width();
    // The second test matters because the metrics are process-wide and can be reset to zero while
    // this object still remembers the same screen width.
    if (screenWidth == prevSize && canvasWidth > 0.0f) return;
    // Screen pixels are the fallback; the canvas rect, in UI units, replaces them when there is
    // one.
    float width = static_cast<float>(screenWidth);
    float height = static_cast<float>(engine::Screen::height());
    if (canvasGeneralElementsApp) {
        // Refreshed first, so that the rect read next already reflects the new screen size.
        if (auto* canvas = canvasGeneralElementsApp->GetComponent<engine::Canvas>()) canvas->Refresh();
        if (auto* rt = dynamic_cast<RectTransform*>(canvasGeneralElementsApp->transform())) {
            width = rt->rect().width;
            height = rt->rect().height;
        }
    }
    prevSize = screenWidth;
    StoreCanvasMetrics(width, height, DeviceMetrics::DpiScaleFactor(engine::Screen::dpi()));
}

// Judges by the last stored width and does no review itself, so callers that may run first call
// ReviewSizeDevice beforehand.
bool ViewManager::IsTablet() const { return DeviceMetrics::IsTabletWidth(canvasWidth); }

ORIENTATION_SCREEN ViewManager::GetOrientation() {
    ReviewSizeDevice();
    return DeviceMetrics::OrientationOf(canvasWidth, canvasHeight);
}

bool ViewManager::IsTV() {
    if (tvOS) return true;
    std::string error;
    bool feature = false;
    if (systemFeatureQuery) {
        feature = systemFeatureQuery("android.software.leanback", error);
        // The second feature is asked for only when the first query worked and said no; a failed
        // query goes on to the resolution check below.
        if (error.empty() && !feature) feature = systemFeatureQuery("android.hardware.type.television", error);
    }
    // Without a failure, landscape orientation alone is enough. This is also the path when no
    // query hook is set, since the error then stays empty.
    if (error.empty()) return feature || GetOrientation() == ORIENTATION_SCREEN::landscape;
    Debug::Log("<IsTV> Could not check. " + error);
    // The fallback uses real screen pixels, not canvas units, and both the wide shape and a common
    // TV resolution are required.
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const bool wide = DeviceMetrics::IsWideScreen(w, h);
    const bool common = DeviceMetrics::IsCommonTVResolution(w, h);
    Debug::Log(std::string("<IsTV> isWideScreen / isCommonTVResolution ") + TrueFalse(wide) + " / " +
               TrueFalse(common));
    return wide && common;
}

bool ViewManager::IsMobile() {
    const auto p = engine::Application::platform();
    return p == engine::RuntimePlatform::IPhonePlayer || p == engine::RuntimePlatform::Android;
}

bool ViewManager::IsDesktop() {
    const auto p = engine::Application::platform();
    return p == engine::RuntimePlatform::LinuxPlayer || p == engine::RuntimePlatform::OSXPlayer ||
           p == engine::RuntimePlatform::WindowsPlayer;
}

DeviceType ViewManager::GetDeviceType() const {
    const bool iPhone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    // iPhones and the debug setting are answered before the screen diagonal is consulted.
    if (debugIphoneX || iPhone) return DeviceType::STANDARD_PHONE;
    const DeviceType type = DeviceMetrics::DeviceTypeOf(false, false, ScreenUtils::DeviceDiagonalSizeInInches());
    Debug::Log(type == DeviceType::TABLET ? " - Is tablet" : " - Is standard phone");
    return type;
}

float ViewManager::GetSpaceNotch() {
    ReviewSizeDevice();
    if (!iPhoneX) return 0.0f;
    // 1.2 percent of the canvas height: a canvas 2000 units high gives a space of 24.
    const float value = canvasHeight * 1.2f / 100.0f;
    Debug::Log("<view> - IPHONE X " + Format2(canvasHeight) + " // " + Format2(value));
    return value;
}

void ViewManager::SafeAreaY(RectTransform* obj) {
    if (!obj) return;
    const engine::Rect safe = engine::Screen::safeArea();
    const float y = obj->anchoredPosition().y;
    // An object at or above the lower edge of the safe area stays put. With an edge at 34, a y of
    // 40 is kept and a y of 0 is moved.
    if (!(y < safe.y)) return;
    const float moved = DeviceMetrics::SafeAreaYPosition(safe, y);
    obj->SetAnchoredPosition(Vector2(obj->anchoredPosition().x, moved));
    Debug::Log("<SafeAreaY()> Object " + obj->gameObject()->name + " moved from " + ToString(obj->anchoredPosition()) +
               " to " + ToString(safe) + " / Final Y Pos " + Format2(moved));
}

void ViewManager::ResizeUI(const std::vector<RectTransform*>& container, RectTransform* canvas, bool noResizeW,
                           bool noResizeH) {
    ReviewSizeDevice();
    float w = canvasWidth, h = canvasHeight;
    // A given canvas replaces the width and height, but the orientation below still comes from the
    // device's own canvas.
    if (canvas) {
        w = canvas->rect().width;
        h = canvas->rect().height;
    }
    const float panelWidth = DeviceMetrics::PanelWidth(w, GetOrientation());
    for (RectTransform* rt : container) {
        if (!rt) continue;
        // A side marked as not resized keeps its present length, because SetSizeDelta sets both
        // sides at once.
        const float width = noResizeW ? rt->rect().width : panelWidth;
        const float height = noResizeH ? rt->rect().height : h;
        rt->SetSizeDelta(Vector2(width, height));
        rt->localPosition = engine::Vector3::zero();
        rt->SetAnchoredPosition(Vector2::zero());
        rt->SetAnchoredPosition3D(engine::Vector3::zero());
    }
}

void ViewManager::ResizeUI(RectTransform* obj, RectTransform* canvas, bool noResizeW, bool noResizeH) {
    ResizeUI(std::vector<RectTransform*>{obj}, canvas, noResizeW, noResizeH);
}

// ---- Colours --------------------------------------------------------------------------------

std::vector<Color> ViewManager::GetBackgroundColors() const {
    // Same colour order as GetStrongColors, so an index means the same hue in both: 2 is redPastel
    // here and redStrong there. Keep the two lists aligned and equally long.
    return {greenTurquoisePastel, greenPastel, redPastel, blueLightBright, yellow, pinkLight, violetLight};
}

std::vector<Color> ViewManager::GetStrongColors() const {
    return {greenTurquoiseStrong, greenStrong, redStrong, blueStrong, yellowStrong, pinkStrong, violetStrong};
}

Color ViewManager::GetColor(bool rand, bool softColors) {
    const std::vector<Color> list = softColors ? GetBackgroundColors() : GetStrongColors();
    const int n = static_cast<int>(list.size());
    // A random pick does not move the index of the cycle.
    if (rand) return list[static_cast<size_t>(engine::Random::Range(0, n))];
    // The index is a public field, so a value outside the list restarts the cycle at 0.
    if (strongColorIndex < 0 || strongColorIndex >= n) strongColorIndex = 0;
    const Color c = list[static_cast<size_t>(strongColorIndex)];
    // Soft and strong colours share this index: a soft call followed by a strong one gives
    // greenTurquoisePastel, then greenStrong. After 6 it returns to 0.
    strongColorIndex = (strongColorIndex + 1) % n;
    return c;
}

Color ViewManager::GetNextBackgroundColor() {
    ++nextBGColorIndex;
    // 7 is the length of the background list and must change with it. The index starts at -1, so
    // the first call gives entry 0.
    if (nextBGColorIndex >= 7) nextBGColorIndex = 0;
    return GetBackgroundColors()[static_cast<size_t>(nextBGColorIndex)];
}

std::shared_ptr<engine::Material> ViewManager::GetMaterialIntelligence(const std::string& key) const {
    if (key == "MAT") return logical;
    if (key == "MUS") return musical;
    if (key == "INTRA") return intrapersonal;
    if (key == "NAT") return naturalistic;
    if (key == "INTER") return interpersonal;
    if (key == "KIN") return kinesthetic;
    if (key == "VIS") return visual;
    // Reached by "LIN" and by any unknown key alike, unlike GetNameIntelligence, which answers an
    // unknown key with an empty text.
    return linguistic;
}

std::string ViewManager::GetNameIntelligence(const std::string& key) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"LIN", "ui_linguistic"},      {"MAT", "ui_logical"},         {"NAT", "ui_naturalist"},
        {"VIS", "ui_visual"},          {"MUS", "ui_musical"},         {"KIN", "ui_kinesthetic"},
        {"INTRA", "ui_intrapersonal"}, {"INTER", "ui_interpersonal"},
    };
    for (const auto& [k, textKey] : kNames)
        if (key == k) return DataManager::GetTextUI(textKey);
    return {};
}

std::shared_ptr<engine::Sprite> ViewManager::GetIconIntelligencesBySlug(const std::string& slug) {
    // A slash would make the name point into another folder than the icons' own.
    if (slug.empty() || slug.find('/') != std::string::npos) return nullptr;
    return BuiltInSprite::Load("UI/Intelligences Icons/ui_icon_intelligence_" + slug);
}

// ---- Sounds -----------------------------------------------------------------------------

void ViewManager::PlayCorrectSound() {
    // Both answer sounds share one source, so the newer one replaces the clip of the older. A
    // missing source or clip means silence.
    if (!audioSource || !correctClip) return;
    audioSource->clip = correctClip;
    audioSource->Play();
}

void ViewManager::PlayWrongSound() {
    if (!audioSource || !wrongClip) return;
    audioSource->clip = wrongClip;
    audioSource->Play();
}

void ViewManager::SetClipAudioWorld() {
    // The clips alternate: clipWorld1 on the first call, clipWorld2 on the second, then the first
    // again. The flag flips even without a source, and playback is left to the caller.
    if (soundWorld) soundWorld->clip = clipAux ? clipWorld2 : clipWorld1;
    clipAux = !clipAux;
}

void ViewManager::ChangeSoundBackground() {
    // The clip is chosen before Play, so the world source starts with the new one; the intro is
    // then stopped.
    SetClipAudioWorld();
    if (soundWorld) soundWorld->Play();
    if (soundIntro) soundIntro->Stop();
}

}  // namespace vandoria
