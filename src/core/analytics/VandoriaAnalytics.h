#pragma once
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Sends the game's reports to the engine's analytics service (custom events) and to the
// mobile analytics service, which starts asynchronously and may be unavailable. Both are
// served by the engine's analytics sink, told apart by its service name ("engine", "sdk").
// Reporting never fails visibly.
class VandoriaAnalytics : public engine::Behaviour {
public:
    // The mobile service's dependency check answer.
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailableOther
    };

    static constexpr const char* EVENT = "vandoria_event";
    static constexpr const char* SCREEN_VIEW = "vandoria_screen_view";
    static constexpr const char* SDK_SERVICE = "sdk";
    static constexpr const char* ENGINE_SERVICE = "engine";
    static constexpr const char* SDK_LOGIN = "login";
    static constexpr const char* SDK_SIGN_UP = "sign_up";

    bool runEngine = true;
    bool runSdk = true;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    // The mobile service's process-wide status, reset together (engine::StaticReset).
    struct State {
        bool sdkInitialized = false;
        DependencyStatus sdkCheckAnswer = DependencyStatus::Available;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    static inline bool& sdkInitialized = state().sdkInitialized;
    // What the next dependency check answers (a platform setting; tests change it).
    static inline DependencyStatus& sdkCheckAnswer = state().sdkCheckAnswer;

    void LogEvent(const std::string& category, const std::string& action, const std::string& label);
    void LogScreen(const std::string& name);
    void KWEvent(const std::string& e);
    void SdkUserLogin();
    void SdkUserSignUp();
    // Starts the asynchronous check; its answer is taken on the main thread a frame later.
    void CheckAndFixSdkDependencies();
    bool EnabledSdk() const { return sdkInitialized; }

    // "empty" for an absent or empty text, else the text in lower case.
    static std::string GetString(const std::string& text);
    // "pc_normal" on desktop players, "mobile_store" elsewhere.
    static std::string GetMode();
    // The current language as "es", "en", "ar" or "pt".
    static std::string GetLanguage();

private:
    engine::Routine CheckRoutine();
    void InitializeSdk();
    bool SdkOn() const { return sdkInitialized && runSdk; }
};

}  // namespace vandoria
