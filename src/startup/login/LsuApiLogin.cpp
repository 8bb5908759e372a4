/*
 * Sends the login form's credentials and, once they are accepted, fills and saves the account
 * before choosing what runs next. That is the school request in school mode, a replay of waiting
 * offline logs when there are some, or else the language review directly. Refusals and network
 * failures instead show a message or the maintenance window and give the form back to the parent.
 */
#include "startup/login/LsuApiLogin.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Parent.h"
#include "core/analytics/VandoriaAnalytics.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/LogsReplay.h"
#include "core/offline/OfflineLogs.h"
#include "core/view/ViewManager.h"
#include "startup/login/LsuApiCatalogues.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuUserData.h"
#include "ui/helpers/UIButtonContinue.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/state/FlagScope.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(LsuApiLogin);

using General = UICloudMessages::CloudMsgGeneral;

// A second tap while a login is running is dropped, so two logins never overlap on this component.
void LsuApiLogin::CallLogin() {
    if (busy_) return;
    StartCoroutine(Login());
}

engine::Routine LsuApiLogin::Login() {
    // Holds the flag for the whole coroutine, which is why none of the exits below resets it by
    // hand.
    FlagScope busy(busy_);
    LsuManager* h = LsuManager::instance();
    // Tested before the scene is blocked, so leaving here has nothing to undo.
    if (!h || !h->lsuLogin || !h->lsuLogin->inputLoginEmail || !h->lsuLogin->inputLoginPassword) co_return;
    LsuLogin& login = *h->lsuLogin;
    auto unblock = [h] {
        if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(false, h->lsuLogin->buttonContinueLogIn.get());
        h->lsuLogin->ResetLoginButton();
    };
    if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(true, login.buttonContinueLogIn.get());

    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    if (!online) {
        if (h->lsuCloud) h->lsuCloud->Say(General::general_need_internet_to_continue);
        unblock();
        co_return;
    }
    if (login.inputLoginPassword->passwordVisible) login.inputLoginPassword->SetPasswordHide();
    // Both fields are copied before the request is awaited, so the e-mail stored later is the one
    // that was sent, even if the field changes meanwhile. The password is not const because it is
    // overwritten after use.
    const std::string email = login.inputLoginEmail->text();
    std::string password = login.inputLoginPassword->text();

    auto& api = GetOrAddComponent<API_Parent>(*this);
    int code = 0;
    co_await api.WFR_POST_Parent_Login(api.POST_Parent_Login(email, password), [&code](int c) { code = c; });
    Debug::Log("<login> - login answered " + std::to_string(code));
    if (code == 503) {
        // Overwrites this local copy with zero characters of the same length, so 8 typed
        // characters become 8 zeros. It is done on each refused answer as well as after success.
        password.assign(password.size(), '\0');
        if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
        unblock();
        co_return;
    }
    // Codes 401 and 404 share one message, so the parent is not told which of the two fields was
    // wrong. Anything else, including the initial 0, shows the general error.
    if (code != 1) {
        password.assign(password.size(), '\0');
        if (h->lsuCloud)
            h->lsuCloud->Say(code == 401 || code == 404 ? General::general_incorrect_data_try_again
                                                        : General::general_was_a_error);
        unblock();
        co_return;
    }

    API_Parent::newUsernameLogged = email;
    API_Parent::ProcessUserLogged();
    DataManager* data = DataManager::instance;
    if (!data) co_return;
    if (data->analytics) data->analytics->SdkUserLogin();
    data->FromSchool();
    Parent& parent = data->zukaUser.parent;
    if (!DataManager::schoolMode) parent.children = API_Child::childrenParse;
    // The password stays out of the stored account; the sign-up keeps it in memory when a
    // later step needs it.
    parent.password.clear();
    // A birth year of 0 is what marks the credentials as still needed: with 0 they are handed
    // over, with 1985 they are not.
    if (h->lsuRegister && !DataManager::schoolMode && parent.yearOfBirth == 0)
        h->lsuRegister->KeepCredentials(email, std::move(password));
    // Clears whatever is still in the string; after the hand-over above it may already be empty.
    password.assign(password.size(), '\0');
    // Saved after the children are set and the password is cleared, so the stored account reflects
    // both.
    data->SaveZukaUserData();

    if (DataManager::schoolMode) {
        // A replay already under way is not started again; that case falls through to the review.
        if (h->lsuApiSchool) h->lsuApiSchool->CallGetSchool();
    } else if (OfflineLogs::HaveLogs() && !LogsReplay::Running()) {
        // The replay can end after this scene is gone, so its callback holds a reference it can
        // test instead of the raw pointer.
        engine::Ref<LsuManager> hub(h);
        LogsReplay::ProcessLogs(*this, [hub](LogsReplay::End end) {
            if (!hub) return;
            if (end == LogsReplay::End::SessionExpired) {
                // The expired-session window is up; the scene is freed under it.
                if (hub->lsuUiElements) hub->lsuUiElements->DisableInteraction(false);
                return;
            }
            if (hub->lsuUserData) hub->lsuUserData->ReviewInitialInfoBaseLanguages();
        });
    } else if (h->lsuUserData) {
        h->lsuUserData->ReviewInitialInfoBaseLanguages();
    }
    // Interaction stays blocked: the chain frees it where it stops.
}

}  // namespace vandoria
