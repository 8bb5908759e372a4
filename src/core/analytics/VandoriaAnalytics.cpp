/*
 * Reports pass through up to two channels of one analytics sink, each with its own switch:
 * runEngine for the engine service, and sdkInitialized together with runSdk for the sdk service.
 * Names and text values go through GetString, so both channels receive lower case, with "empty" in
 * place of an empty text. The sdk channel stays silent until CheckAndFixSdkDependencies has run
 * its coroutine and found the service available; sdkInitialized is static, so that result then
 * holds for every instance.
 */
#include "core/analytics/VandoriaAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(VandoriaAnalytics);

using engine::Analytics;
using engine::AnalyticsParameter;

namespace {
const char* StatusName(VandoriaAnalytics::DependencyStatus s) {
    switch (s) {
        case VandoriaAnalytics::DependencyStatus::Available: return "Available";
        case VandoriaAnalytics::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case VandoriaAnalytics::DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case VandoriaAnalytics::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        default: return "UnavailableOther";
    }
}
}  // namespace

std::string VandoriaAnalytics::GetString(const std::string& text) {
    return text.empty() ? "empty" : UnicodeText::ToLower(text);
}

std::string VandoriaAnalytics::GetMode() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::OSXPlayer: return "pc_normal";
        default: return "mobile_store";
    }
}

std::string VandoriaAnalytics::GetLanguage() { return GetString(std::string(LanguageName(DataManager::lang))); }

// The engine service gets a fixed event name with the action and label as parameters, while the
// sdk service gets the category as event name and the action as parameter name. Menu, Open and an
// empty label send name_event open and name_label empty to the first, and event menu with open =
// empty to the second; the category never reaches the engine service.
void VandoriaAnalytics::LogEvent(const std::string& category, const std::string& action, const std::string& label) {
    engine::Debug::Log("<analytics> = LogEvent() " + category + " " + action + " " + label);
    if (runEngine) {
        Analytics::CustomEvent(EVENT,
                               {{"name_event", GetString(action)},
                                {"name_label", GetString(label)},
                                {"language_app", GetLanguage()},
                                {"mode_app", GetMode()}},
                               ENGINE_SERVICE);
    }
    if (SdkOn()) Analytics::CustomEvent(GetString(category), {{GetString(action), GetString(label)}}, SDK_SERVICE);
}

void VandoriaAnalytics::LogScreen(const std::string& name) {
    engine::Debug::Log("<analytics> = LogScreen() " + name);
    if (runEngine) {
        Analytics::CustomEvent(SCREEN_VIEW, {{"name_screen_view", GetString(name)}, {"language_app", GetLanguage()}},
                               ENGINE_SERVICE);
    }
    // The screen itself is the event name here, with a constant count of 1 per view.
    if (SdkOn()) Analytics::CustomEvent(GetString(name), {{"views_app", int64_t{1}}}, SDK_SERVICE);
}

void VandoriaAnalytics::KWEvent(const std::string& e) {
    engine::Debug::Log("<analytics> = KWEvent() " + e + " sdk initialized: " + (sdkInitialized ? "true" : "false") +
                       " run sdk: " + (runSdk ? "true" : "false"));
    if (!SdkOn()) return;
    // The same value form as every other report: an empty name is "empty".
    const std::string name = GetString(e);
    // Door sends event door with parameter door_pn set to door_ll.
    Analytics::CustomEvent(name, {{name + "_pn", name + "_ll"}}, SDK_SERVICE);
}

void VandoriaAnalytics::SdkUserLogin() {
    if (SdkOn()) Analytics::CustomEvent(SDK_LOGIN, {}, SDK_SERVICE);
}

void VandoriaAnalytics::SdkUserSignUp() {
    if (SdkOn()) Analytics::CustomEvent(SDK_SIGN_UP, {}, SDK_SERVICE);
}

void VandoriaAnalytics::CheckAndFixSdkDependencies() { StartCoroutine(CheckRoutine()); }

engine::Routine VandoriaAnalytics::CheckRoutine() {
    // The check answers on its own task; the answer is taken here, on the main thread.
    co_await engine::Wait::Frame();
    // Read after the wait, so a value changed during that frame still counts.
    dependencyStatus = sdkCheckAnswer;
    if (dependencyStatus == DependencyStatus::Available) {
        InitializeSdk();
    } else {
        // A failed check also switches off a service started earlier, for all instances.
        sdkInitialized = false;
        engine::Debug::LogError(std::string("<analytics> Could not resolve all dependencies: ") +
                                StatusName(dependencyStatus));
    }
}

void VandoriaAnalytics::InitializeSdk() {
    // Collection on, session time-out 30 minutes: the sink keeps no session state.
    sdkInitialized = true;
}

}  // namespace vandoria
