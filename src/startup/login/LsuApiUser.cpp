/*
 * Each public call starts a coroutine that checks the hub and the network, sends through an
 * API_Parent component on this object and waits for a numeric answer code. Code 1 is the one that
 * stores the answer in DataManager and moves the sign-up on; other codes end in a cloud message,
 * the maintenance window or a scene load. The two requests share busy_, so a call made while one
 * is running is dropped. LsuManager is looked up again after each wait, because the scene can
 * change while the answer is pending.
 */
#include "startup/login/LsuApiUser.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Parent.h"
#include "core/analytics/VandoriaAnalytics.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuUserData.h"
#include "startup/login/LsuView.h"
#include "startup/signup/SignUpAvatar.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInputField.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/state/FlagScope.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(LsuApiUser);

using General = UICloudMessages::CloudMsgGeneral;

namespace {
void Unblock(LsuManager& h) {
    if (h.lsuUiElements)
        h.lsuUiElements->DisableInteraction(false, h.lsuView ? h.lsuView->buttonContinue.get() : nullptr);
}

// Shows the failure of a request; true when `code` was one.
bool Failed(LsuManager& h, int code) {
    // The callers start with code 0, so a request whose callback never runs counts as a failure
    // and shows the general error, just as an unlisted code would.
    if (code == 1) return false;
    if (code == 503) {
        if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
    } else if (h.lsuCloud) {
        h.lsuCloud->Say(General::general_was_a_error);
    }
    Unblock(h);
    return true;
}
}  // namespace

void LsuApiUser::CallPutParentCredentials() {
    // The flag is raised inside the coroutine and lives as long as its FlagScope, so the early
    // co_return paths need no reset of their own.
    if (busy_) return;
    StartCoroutine(PutParentCredentials());
}

void LsuApiUser::CallPutParentPersonal() {
    if (busy_) return;
    StartCoroutine(PutParentPersonal());
}

engine::Routine LsuApiUser::PutParentCredentials() {
    FlagScope busy(busy_);
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuRegister || !h->lsuRegister->inputEmail || !h->lsuRegister->inputPassword) co_return;
    if (!InternetCheck::CheckInternetFast()) {
        if (h->lsuCloud) h->lsuCloud->Say(General::general_need_internet_to_continue);
        Unblock(*h);
        co_return;
    }
    if (API::disconnect) co_return;  // developer switch: nothing sent, the scene stays blocked
    LsuRegister& reg = *h->lsuRegister;
    // Both texts are copied before the wait: the input fields may be edited or gone by the time
    // the answer arrives, and the e-mail saved below must be the one that was sent.
    const std::string email = reg.inputEmail->text();
    std::string password = reg.inputPassword->text();
    auto& api = GetOrAddComponent<API_Parent>(*this);
    int code = 0;
    co_await api.WFR_PUT_Parent_Credentials(api.PUT_Parent_Credentials(email, password), [&code](int c) { code = c; });
    // The local copy is overwritten with zero characters once the answer is in; no later step
    // reads it.
    password.assign(password.size(), '\0');
    Debug::Log("<signup> - credentials answered " + std::to_string(code));
    h = LsuManager::instance();
    if (!h) co_return;
    // Codes 46 and 22 must be handled before Failed, which would turn them into the general error.
    // This branch leaves the scene, so it does not unblock the controls.
    if (code == 46) {
        if (ViewManager::instance) ViewManager::instance->LoadScene(SCENE::LoginSignUpAccount);
        co_return;
    }
    if (code == 22) {
        if (h->lsuCloud) h->lsuCloud->Say(UICloudMessages::CloudMsgSignUp::sign_up_companion_account_ready_created);
        Unblock(*h);
        co_return;
    }
    if (Failed(*h, code)) co_return;
    DataManager* data = DataManager::instance;
    if (!data) co_return;
    data->zukaUser.parent.email = email;
    // Cleared before the save, so the stored parent record carries the e-mail with an empty
    // password.
    data->zukaUser.parent.password.clear();
    data->SaveZukaUserData();
    if (data->analytics) data->analytics->SdkUserSignUp();
    // Interaction stays blocked: the chain frees it on view 2 or where it stops.
    if (h->lsuUserData) h->lsuUserData->ReviewInitialInfoBaseLanguages();
}

engine::Routine LsuApiUser::PutParentPersonal() {
    FlagScope busy(busy_);
    LsuManager* h = LsuManager::instance();
    DataManager* data = DataManager::instance;
    if (!h || !data) co_return;
    if (!InternetCheck::CheckInternetFast()) {
        if (h->lsuCloud) h->lsuCloud->Say(General::general_need_internet_to_continue);
        Unblock(*h);
        co_return;
    }
    // Unlike the credentials step, the disconnect switch here frees the controls and goes on to
    // the next view without sending or storing anything.
    if (API::disconnect) {
        Unblock(*h);
        if (h->lsuView) h->lsuView->MoveForwardView();
        co_return;
    }
    // The hub's own parent record wins when it is set; otherwise the stored one is sent. It is a
    // copy, so clearing its password leaves the source record alone.
    Parent parent = h->parent.value_or(data->zukaUser.parent);
    parent.password.clear();
    auto& api = GetOrAddComponent<API_Parent>(*this);
    int code = 0;
    co_await api.WFR_PUT_Parent_Personal(api.PUT_Parent_Personal(parent, data->childDTO), [&code](int c) { code = c; });
    Debug::Log("<signup> - personal data answered " + std::to_string(code));
    h = LsuManager::instance();
    data = DataManager::instance;
    if (!h || !data) co_return;
    if (Failed(*h, code)) co_return;
    // The children are put in the parent record before the first child is chosen and before the
    // save, so the saved data includes them.
    data->zukaUser.parent.children = API_Child::childrenParse;
    data->zukaUser.parent.password.clear();
    ChildrenManager::SetFirstZukaChildUser();
    data->SaveZukaUserData();
    // Without a companion or a register part, null and white are passed instead, and the sign-up
    // still moves on.
    SignUpAvatar::SaveCustomizations(h->lsuCompanion ? h->lsuCompanion->companion.get() : nullptr,
                                     h->lsuRegister ? h->lsuRegister->colorSelected : engine::Color::white());
    Unblock(*h);
    if (h->lsuView) h->lsuView->MoveForwardView();
}

}  // namespace vandoria
