#pragma once
// The persistent view service, reached through ViewManager::instance by every screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/Links.h"
#include "core/navigation/SceneNames.h"
#include "core/view/DeviceMetrics.h"
#include "core/view/NuvixColor.h"
#include "core/view/ViewColors.h"

namespace engine {
class Canvas;
class Camera;
class RawImage;
class RenderTexture;
class Text;
class Button;
}  // namespace engine

namespace vandoria {

// Why the no-connection window shows.
enum class ConnectivityError { NO_INTERNET = 0, AB_NOT_FOUND = 1 };

class ViewManager : public engine::PersistentSingleton<ViewManager> {
public:
    using SCENE = ::vandoria::SCENE;
    using ORIENTATION_SCREEN = ::vandoria::ORIENTATION_SCREEN;
    using DeviceType = ::vandoria::DeviceType;
    using ConnectivityError = ::vandoria::ConnectivityError;

    // Result codes that open a shared window.
    static constexpr int RESULT_EXPIRED_SESSION = 41;
    static constexpr int RESULT_MAINTENANCE = 503;

    // ---- Navigation -------------------------------------------------------------------
    std::string newScene;        // the scene the Loader scene opens
    std::string lastScene;       // the active scene at the last navigation
    bool needSynch = false;      // the Loader takes the bundle road with activityToPlay
    bool arWorldActive = false;  // scene setting: the world runs in augmented reality

    // ---- Scene references (set on the scene object; links of later subsystems) -------
    engine::Ref<engine::Component> uIMain;  // TopBarLink
    engine::Ref<engine::CanvasGroup> canvasGroupUIMain;
    engine::Ref<engine::GameObject> canvasGeneralElementsApp;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClipPtr> buttonSounds;
    engine::Ref<engine::Component> bannerCompanion;  // MessageBannerLink
    engine::Ref<engine::Component> bannerNPC;        // MessageBannerLink
    engine::Ref<engine::AudioSource> soundIntro, soundWorld, soundUIButton;
    engine::AudioClipPtr clipWorld1, clipWorld2;
    engine::AudioClipPtr wrongClip, correctClip;
    int ui = 0;  // times the top bar was shown
    // Filled by the subsystems that own them (the login scene, the onboarding, the parents'
    // section, the screen-time timer, the daily rewards); null until then.
    engine::Ref<engine::Component> uILoginSignUp;                        // LsuManager
    std::vector<std::shared_ptr<engine::Texture2D>> textureColorsCards;  // coloured cards
    engine::Ref<engine::GameObject> focusEffectPassport;                 // onboarding highlights
    engine::Ref<engine::GameObject> focusEffectCoins;
    engine::Ref<engine::Component> uIParentsAccess;           // UIParentsAccess
    engine::Ref<engine::Component> uIWindowsTimeLimitAdvice;  // UIWindowsTimeLimitAdvice
    engine::Ref<engine::Component> buttonGifDailyReward;      // UIButtonGifDailyReward
    engine::Ref<engine::Component> uIWindowsCountrySelector;  // CountrySelectorLink

    // Background colours (pastel, strong) in field order, and the shared translucent blue.
    engine::Color greenTurquoisePastel = engine::Color::FromBytes(178, 236, 225);
    engine::Color greenPastel = engine::Color::FromBytes(196, 238, 190);
    engine::Color redPastel = engine::Color::FromBytes(255, 190, 186);
    engine::Color blueLightBright = engine::Color::FromBytes(186, 222, 255);
    engine::Color yellow = engine::Color::FromBytes(255, 238, 170);
    engine::Color pinkLight = engine::Color::FromBytes(255, 205, 232);
    engine::Color violetLight = engine::Color::FromBytes(222, 204, 255);
    engine::Color greenTurquoiseStrong = engine::Color::FromBytes(0, 190, 165);
    engine::Color greenStrong = engine::Color::FromBytes(22, 204, 144);
    engine::Color redStrong = engine::Color::FromBytes(249, 47, 74);
    engine::Color blueStrong = engine::Color::FromBytes(82, 151, 253);
    engine::Color yellowStrong = engine::Color::FromBytes(247, 206, 13);
    engine::Color pinkStrong = engine::Color::FromBytes(255, 120, 200);
    engine::Color violetStrong = engine::Color::FromBytes(150, 90, 230);
    int strongColorIndex = 0;
    engine::Color blueTransparent = engine::Color(0.32f, 0.59f, 0.99f, 0.5f);
    // One material per intelligence (scene settings; may be null).
    std::shared_ptr<engine::Material> linguistic, logical, kinesthetic, musical, visual, naturalistic, interpersonal,
        intrapersonal;

    // ---- Windows ------------------------------------------------------------------------
    // The no-connection window: group, panel, title and body texts, button, size.
    engine::Ref<engine::CanvasGroup> contWindowsAdviceNeedInternet;
    engine::Ref<engine::RectTransform> windowsAdviceNeedInternet;
    engine::Ref<engine::Text> contWindowsAdviceTitle;
    engine::Ref<engine::Text> contWindowsAdviceText;
    engine::Ref<engine::Button> buttonWindowsAdviceNeedInternet;
    float wWNI = 0.0f, hHNI = 0.0f;
    // The expired-session window.
    engine::Ref<engine::CanvasGroup> contWindowsAdviceExpiredSession;
    engine::Ref<engine::RectTransform> windowsAdviceExpiredSession;
    engine::Ref<engine::Button> buttonWindowsAdviceExpiredSession;
    float wWES = 0.0f, hHES = 0.0f;
    // The size computed last.
    float wC = 0.0f, hC = 0.0f;
    // The maintenance window (its component may implement MaintenanceLayoutLink).
    engine::Ref<engine::CanvasGroup> uIWindowsMaintenance;
    engine::Ref<engine::Button> buttonWindowsMaintenance;
    // The passport window; its grid is a component implementing PassportGridLink.
    engine::Ref<engine::CanvasGroup> contWindowsPassport;
    engine::Ref<engine::RectTransform> windowsPassport;
    engine::Ref<engine::Component> uiPassportGrid;
    engine::Ref<engine::Button> buttonWindowsPassport;  // closes the window
    float wWP = 0.0f, hHP = 0.0f;
    bool displayedWindowsLoading = false;

    // ---- Device metrics -------------------------------------------------------------------
    // Process-wide device metrics and platform hooks, reset together (engine::StaticReset).
    struct State {
        bool iPhoneX = false;
        float canvasWidth = 0.0f;
        float canvasHeight = 0.0f;
        float dpiScaleFactor = 1.0f;
        std::function<bool(const std::string& feature, std::string& error)> systemFeatureQuery;
        bool tvOS = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    int prevSize = 0;  // screen width at the last size review
    static inline bool& iPhoneX = state().iPhoneX;
    bool debugIphoneX = false;  // scene setting: treat the device as a phone with a notch
    // The canvas size in UI units and dpi factor of the last review (DataManager keeps a copy).
    static inline float& canvasWidth = state().canvasWidth;
    static inline float& canvasHeight = state().canvasHeight;
    static inline float& dpiScaleFactor = state().dpiScaleFactor;
    // Asks the platform whether a system feature exists; sets `error` when asking fails.
    // Unset, the platform reports no such feature.
    static inline std::function<bool(const std::string& feature, std::string& error)>& systemFeatureQuery =
        state().systemFeatureQuery;
    // The platform is a TV operating system (tvOS).
    static inline bool& tvOS = state().tvOS;

    int nextBGColorIndex = -1;
    bool clipAux = false;

    // ---- Static colour tables (see ViewColors) ---------------------------------------------
    static inline engine::Color& linguisticColor = ViewColors::state().linguisticColor;
    static inline engine::Color& logicColor = ViewColors::state().logicColor;
    static inline engine::Color& naturalisticColor = ViewColors::state().naturalisticColor;
    static inline engine::Color& visualColor = ViewColors::state().visualColor;
    static inline engine::Color& musicalColor = ViewColors::state().musicalColor;
    static inline engine::Color& kinestheticColor = ViewColors::state().kinestheticColor;
    static inline engine::Color& intrapersonalColor = ViewColors::state().intrapersonalColor;
    static inline engine::Color& interpersonalColor = ViewColors::state().interpersonalColor;
    static inline std::vector<std::shared_ptr<NuvixColor>>& colorListAvatars = ViewColors::state().colorListAvatars;

    // Called when the object wakes: the first copy becomes instance and survives scene
    // loads; a later copy destroys its object and does nothing else.
    void Awake() override;
    void OnDestroy() override;
    // Called every frame: a held Escape quits on desktop players.
    void Update() override;

    // ---- Navigation -------------------------------------------------------------------
    // Hides the banners, remembers target and origin, and loads the Loader scene.
    void LoadScene(SCENE scene);
    void LoadScene(const std::string& nameScene);
    // Launches the activity in ActivityManager::activityToPlay through the Loader scene.
    void CallLoaderActivity();
    // The no-connection window's button: back to the world scene.
    void ReturnToWorld();
    // The expired-session window's button: back to the login scene, logged out.
    void GoToLogin();
    // "WorldAR" when arWorldActive, else "World".
    std::string GetWorldScene() const;

    // ---- Windows ------------------------------------------------------------------------
    // Builds the no-connection, expired-session, maintenance and passport windows as UI
    // objects under `parent` (hidden, buttons wired) where the fields are not set yet.
    void BuildWindows(engine::Transform* parent);
    void ShowWindowAdviceInternet(bool show, ConnectivityError ce);
    void ShowWindowAdviceExpiredSession(bool show);
    void ShowWindowMaintenance(bool show);
    void ShowWindowsPassport(bool show);
    // The country window: sized, filled, then visible, interactable and blocking.
    void ShowWindowsCountrySelector();
    void HideWindowsCountrySelector();
    // Opens the window of a back-end result code: 41 expired session, 503 maintenance.
    // True when a window was opened.
    bool ShowWindowForResult(int resultCode);
    // The maintenance window's retry: hides the top bar and the window, loads "MainApp".
    void RetryAfterMaintenance();
    // Sizes a window from percentages of the canvas width (phone pair, tablet pair).
    void SetSizeWindowsAdvice(engine::RectTransform* window, const std::string& caseWindows, float sWP, float sHP,
                              float sWT, float sHT);
    void ShowUIMain();
    void HideUIMain();
    // Hides each banner at once when it shows a message.
    void HideBanners();
    // In the world scene, switches the citizens' voices.
    void EnableNPCsInWorld(bool e);
    void ShowWindowsLoading() { displayedWindowsLoading = true; }
    void HideWindowsLoading() { displayedWindowsLoading = false; }
    // Reports the event and opens the terms page of the current language (English for
    // any other) in the system browser.
    static void ShowTermsAndConditions();
    // The skip-tutorial button: the onboarding and hub hints count as done, the button
    // hides, and the houses menu opens.
    void SkipTutorial();

    // ---- Canvas groups ------------------------------------------------------------------
    // Alpha 1 or 0 with touches and interactivity on or off together.
    static void ActiveCanvasGroup(engine::CanvasGroup* cg, bool act);
    static void TurnOnCanvasGroup(engine::CanvasGroup* cg) { ActiveCanvasGroup(cg, true); }
    static void TurnOffCanvasGroup(engine::CanvasGroup* cg) { ActiveCanvasGroup(cg, false); }
    // Fades stepped once per frame (start them with StartCoroutine on any behaviour).
    static engine::Routine FadeInCanvasGroup(engine::Ref<engine::CanvasGroup> cg, float time);
    static engine::Routine FadeOutCanvasGroup(engine::Ref<engine::CanvasGroup> cG, float time);
    static engine::Routine FadeInView(engine::Ref<engine::CanvasGroup> cg);
    // The canvas on `canvas` renders with the camera on `cam`.
    static void SetRenderCameraToCanvas(engine::GameObject* canvas, engine::GameObject* cam);
    // Sorting order + 1 / - 1.
    static void SortOrderCanvasIncrement(engine::Canvas* canvas);
    static void SortOrderCanvasDecrease(engine::Canvas* canvas);
    // A UI raycast at the pointer position hits at least one element.
    static bool IsPointerOverUIObject();
    static void DestroyChilds(engine::GameObject* obj);
    // Empty for an empty text, else the text with its first character in upper case.
    static std::string UppercaseFirst(const std::string& s);

    // ---- Render textures (ViewRenderTextures.cpp) ------------------------------------------
    // `cam` draws into the built-in render texture "RT/" + rt (one texture per name, shared),
    // shown in `raw`, or in each of `raws`. False, nothing changed, without a camera or when
    // the description is missing or unreadable.
    static bool DisplayRenderTexture(const std::string& rt, engine::Camera* cam, engine::RawImage* raw);
    static bool DisplayRenderTexture(const std::string& rt, engine::Camera* cam,
                                     const std::vector<engine::RawImage*>& raws);
    // `cam` draws into a new render texture made like "RT/rt_512", shown in `raw`.
    static bool DisplayRenderTexture(engine::Camera* cam, engine::RawImage* raw);
    // A new, created render texture from the built-in description "RT/" + name ({"width",
    // "height", "depth"}: sides 1 to 4096, depth 0, 16, 24 or 32 bits); null otherwise.
    static std::shared_ptr<engine::RenderTexture> NewRenderTexture(const std::string& name);

    // ---- Device metrics -------------------------------------------------------------------
    // Refreshes the canvas size and dpi factor when the screen width changed or none is known.
    void ReviewSizeDevice();
    bool IsTablet() const;
    bool IsTV();
    ORIENTATION_SCREEN GetOrientation();
    static bool IsMobile();
    static bool IsDesktop();
    DeviceType GetDeviceType() const;
    static bool HaveANotch() { return false; }
    float GetSpaceNotch();
    // Nudges the screen to 10 units more each way and, 0.1 s later, back to its size (a
    // resize makes every material rebuild).
    void FixShaderBug();
    void SafeAreaY(engine::RectTransform* obj);
    void ResizeUI(const std::vector<engine::RectTransform*>& container, engine::RectTransform* canvas, bool noResizeW,
                  bool noResizeH);
    void ResizeUI(engine::RectTransform* obj, engine::RectTransform* canvas, bool noResizeW, bool noResizeH);

    // ---- Colours --------------------------------------------------------------------------
    std::vector<engine::Color> GetBackgroundColors() const;
    std::vector<engine::Color> GetStrongColors() const;
    engine::Color GetColor(bool rand, bool softColors);
    engine::Color GetNextBackgroundColor();
    static void SetColorsIntelligences() { ViewColors::SetColorsIntelligences(); }
    static engine::Color GetColorIntelligences(const std::string& key) {
        return ViewColors::GetColorIntelligences(key);
    }
    std::shared_ptr<engine::Material> GetMaterialIntelligence(const std::string& key) const;
    // The UI text naming an intelligence; empty for an unknown key.
    static std::string GetNameIntelligence(const std::string& key);
    // The intelligence's icon, white for tinting: the built-in sprite
    // "UI/Intelligences Icons/ui_icon_intelligence_" + key; null when there is none.
    static std::shared_ptr<engine::Sprite> GetIconIntelligencesBySlug(const std::string& slug);
    static engine::Color GetColorByHexadecimal(const std::string& hexa) {
        return ViewColors::GetColorByHexadecimal(hexa);
    }
    static void SetColorsAvatars() { ViewColors::SetColorsAvatars(); }
    static std::shared_ptr<NuvixColor> GetNuvixColorAvatar(const std::string& name) {
        return ViewColors::GetNuvixColorAvatar(name);
    }
    static void SetColorsNumbersCards() { ViewColors::SetColorsNumbersCards(); }
    static int GetColorNumber(const std::string& n) { return ViewColors::GetColorNumber(n); }

    // ---- Sounds ---------------------------------------------------------------------------
    void PlayCorrectSound();
    void PlayWrongSound();
    void SetClipAudioWorld();
    void ChangeSoundBackground();

private:
    engine::Routine FixShaderBugRoutine();
    void StoreCanvasMetrics(float width, float height, float dpiFactor);
    std::string ActiveSceneName() const;
    void FreeAssetBundleManager();
};

}  // namespace vandoria
