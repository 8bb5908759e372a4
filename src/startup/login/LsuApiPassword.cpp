/*
 * Carries out the three requests of a password recovery: asking for the reset e-mail, validating
 * the link's token and sending the new password. They share one busy flag, so a call made while
 * another is running is dropped, not queued. The token lives in the deep link handler between the
 * steps and is cleared once the new password is accepted. Each answer code is turned into a view
 * change, a message or the maintenance window.
 */
#include "startup/login/LsuApiPassword.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "backend/endpoints/API_Parent.h"
#include "core/deeplinks/DeepLinkHandler.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/helpers/UIButtonContinue.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/state/FlagScope.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(LsuApiPassword);

using General = UICloudMessages::CloudMsgGeneral;

namespace {
// Accepts a null hub or a hub without a cloud, so callers need no test of their own.
void Say(LsuManager* h, General m) {
    if (h && h->lsuCloud) h->lsuCloud->Say(m);
}
// Takes the button as a reference kept by the caller from before its await, so the button freed is
// the one in place when the request began.
void Unblock(LsuManager* h, const engine::Ref<UIButtonContinue>& button) {
    if (h && h->lsuUiElements) h->lsuUiElements->DisableInteraction(false, button.get());
}
void Maintenance() {
    if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
}
}  // namespace

// The flag is raised inside the coroutine, not here, and falls when that coroutine ends by
// whichever exit.
void LsuApiPassword::CallRequestRecoverPassword() {
    if (!busy_) StartCoroutine(RequestRecover());
}

void LsuApiPassword::CallValidateToken() {
    if (!busy_) StartCoroutine(ValidateToken());
}

void LsuApiPassword::CallUpdatePassword() {
    if (!busy_) StartCoroutine(UpdatePassword());
}

// Nothing here blocks the scene; the routine just lifts a block its caller has set, on the offline
// exit and after the answer.
engine::Routine LsuApiPassword::RequestRecover() {
    FlagScope busy(busy_);
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuLogin || !h->lsuLogin->inputLoginEmailRecover) co_return;
    const engine::Ref<UIButtonContinue> button = h->lsuLogin->buttonContinueSend;
    // Uses the immediate check, where the other two requests await a full probe.
    if (!InternetCheck::CheckInternetFast()) {
        Say(h, General::general_need_internet_to_continue);
        Unblock(h, button);
        co_return;
    }
    auto& api = GetOrAddComponent<API_Parent>(*this);
    int code = 0;
    co_await api.WFR_Parent_ResetPassword(api.POST_Parent_ResetPassword(h->lsuLogin->inputLoginEmailRecover->text()),
                                          [&code](int c) { code = c; });
    Debug::Log("<login><recover> - reset answered " + std::to_string(code));
    // Unblocking before the switch covers each answer at once, so no case has to remember it.
    Unblock(h, button);
    // An answer of 1 moves on to the next view, while a request that never reported leaves 0 and
    // lands in the default message.
    switch (code) {
        case 1:
            if (h->lsuView) h->lsuView->MoveForwardView();
            break;
        case 401:
        case 404: Say(h, General::general_incorrect_data_try_again); break;
        case 503: Maintenance(); break;
        default: Say(h, General::general_was_a_error); break;
    }
}

engine::Routine LsuApiPassword::ValidateToken() {
    FlagScope busy(busy_);
    for (;;) {
        // Fetched again on each pass because seconds go by between tries; when the hub is gone,
        // the retries stop.
        LsuManager* h = LsuManager::instance();
        if (!h) co_return;
        bool online = false;
        co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
        if (online) break;
        // Interaction is given back during the wait, but the busy flag stays up, so the other two
        // requests are still refused until the retries end.
        if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(false);
        Say(h, General::general_need_internet_to_continue);
        // Tried again until the network answers, not faster than every few seconds.
        co_await engine::Wait::Seconds(TOKEN_RETRY_SECONDS);
    }
    auto& api = GetOrAddComponent<API_Parent>(*this);
    int code = 0;
    // The token is kept after a good answer because the password change sends it again.
    co_await api.WFR_Parent_ValidateRecoveyToken(api.POST_Parent_ValidateRecoveyToken(DeepLinkHandler::tokenRecovery),
                                                 [&code](int c) { code = c; });
    Debug::Log("<login><recover> - token answered " + std::to_string(code));
    // The loop's pointer is out of scope here, and the hub may have gone while the request was
    // running, so it is looked up anew.
    LsuManager* h = LsuManager::instance();
    if (!h) co_return;
    if (code == 1) {
        if (h->lsuLogin) h->lsuLogin->ValidatedTokenRecover();
    } else if (code == 503) {
        Maintenance();
    } else {
        // A refused or unreadable token: the link cannot be used, say so.
        if (ViewManager::instance)
            if (auto* banner = ViewManager::instance->bannerCompanion.get())
                if (auto* message = dynamic_cast<UICompanionMessage*>(banner)) message->ShowErrorMessage();
    }
}

// Just the first of the two new password fields is sent, and the second is not compared with it
// here.
engine::Routine LsuApiPassword::UpdatePassword() {
    FlagScope busy(busy_);
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuLogin || !h->lsuLogin->inputLoginNewPasswordOne) co_return;
    const engine::Ref<UIButtonContinue> button = h->lsuLogin->buttonContinuePassword;
    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    if (!online) {
        Say(h, General::general_need_internet_to_continue);
        Unblock(h, button);
        co_return;
    }
    int code = 1;  // the developer switch takes the change as done
    // The network probe above runs even with the switch on. The code then stays 1 and the success
    // branch is taken without a request.
    if (!API::disconnect) {
        auto& api = GetOrAddComponent<API_Parent>(*this);
        co_await api.WFR_Parent_ChangePassword(
            api.POST_Parent_ChangePassword(DeepLinkHandler::tokenRecovery,
                                           h->lsuLogin->inputLoginNewPasswordOne->text()),
            [&code](int c) { code = c; });
    }
    Debug::Log("<login><recover> - new password answered " + std::to_string(code));
    // The update button stays blocked until here, so the request is never sent twice.
    Unblock(h, button);
    switch (code) {
        case 1: {
            LsuLogin& login = *h->lsuLogin;
            // Set before the view changes, so code run by that change already sees it.
            login.comeFromUpdatePassword = true;
            DeepLinkHandler::isChangingPassword = false;
            // Cleared on success alone: after 404 or 503 the token is still there for another try.
            DeepLinkHandler::tokenRecovery.clear();
            login.CleanLoginInputFieldEmailPassword();
            // Empties both new password fields so the text does not remain in the form, skipping a
            // field that is absent.
            for (auto* f : {login.inputLoginNewPasswordOne.get(), login.inputLoginNewPasswordTwo.get()})
                if (f) f->SetText("");
            // Goes to a fixed view by index, unlike the reset request, which steps forward from
            // the current one.
            if (h->lsuView) h->lsuView->MoveViewByIndex(1);
            break;
        }
        case 503: Maintenance(); break;
        case 404: Say(h, General::general_incorrect_data_try_again); break;
        default: Say(h, General::general_was_a_error); break;
    }
}

}  // namespace vandoria
