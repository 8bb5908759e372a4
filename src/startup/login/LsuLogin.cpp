/*
 * Drives login mode from the entry view to the form, the password recovery steps and the houses
 * menu. Field edits run a Review method, which lets LsuInputs judge the text and then works out
 * again whether the matching button is on. The Touch methods repeat those conditions and hand the
 * request to one of the hub's API components. SetViewLogin dresses the bar, cloud and companion
 * for LsuView's indexView, so the index must be right before it runs. The hub is looked up on each
 * use, and Init expects its sizes to be filled in already.
 */
#include "startup/login/LsuLogin.h"

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "startup/forms/LsuInputs.h"
#include "startup/login/LsuApiLogin.h"
#include "startup/login/LsuApiPassword.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "ui/helpers/UIButtonContinue.h"

namespace vandoria {

ENGINE_COPYABLE(LsuLogin);

using Msg = UICloudMessages::CloudMsgLogin;
using Mode = LsuView::modeView;
using Move = LsuView::movingInView;

namespace {
void Enable(const engine::Ref<UIButtonContinue>& button, bool on) {
    if (!button) return;
    if (on)
        button->EnableButtonContinue();
    else
        button->DisableButtonContinue();
}
// An unset field counts as not ready, so a form that lacks one keeps its button off.
template <class F>
bool Ready(const engine::Ref<F>& f) {
    return f && f->ready;
}
}  // namespace

LsuManager* LsuLogin::hub() const { return LsuManager::instance(); }

void LsuLogin::Init() {
    LsuManager* h = hub();
    if (!h) return;
    if (rectButtonLogin) {
        rectButtonLogin->SetSizeDelta({1.1f * h->wButtonNormal, h->hButtonNormal});
        // Below the middle of the screen; lower still when the country's name shows above it.
        const float below = DataManager::HaveCountry() ? 1.3f * h->hButtonNormal : 0.0f;
        // With a height of 800, a button height of 44 and a stored country, below is 57.2 and y is
        // -457.2; without a country y is -400.
        rectButtonLogin->SetAnchoredPosition({0.0f, -0.5f * h->height - below});
    }
    for (auto* r : {rectButtonLogIn.get(), rectButtonSend.get(), rectButtonUpdatePassword.get()})
        if (r) r->SetSizeDelta({h->wButtonNormal, h->hButtonNormal});
    ShowCheckmark(false);
    if (textButtonContinueLogin) textButtonContinueLogin->text = DataManager::GetTextUI("ui_login_one_line");
    Enable(buttonContinueLogIn, false);
    Enable(buttonContinueSend, false);
    Enable(buttonContinuePassword, false);
}

void LsuLogin::TouchButtonLogin(bool direct) {
    LsuManager* h = hub();
    if (!h || !h->lsuView) return;
    if (DataManager::instance) DataManager::instance->LogEvent("menu_initial_view", "touch_login", "touch_login");
    LsuView& view = *h->lsuView;
    // Set before either path starts, so the step to the form is taken in login mode.
    view.currentModeView = Mode::LOGIN;
    if (direct)
        view.MoveForwardView();
    else
        view.StartCoroutine(view.HideCompanionCorner());
    view.currentMoveView = Move::FORWARD;
    view.HideView(0);
    if (h->lsuUiElements) h->lsuUiElements->EnablePreviews(false);
}

void LsuLogin::TouchSingIn() {
    if (LsuManager* h = hub(); h && h->lsuView) h->lsuView->HideView(0);
    TouchButtonLogin(true);
}

void LsuLogin::TouchSingInFromRegister() {
    LsuManager* h = hub();
    if (!h || !h->lsuView) return;
    LsuView& view = *h->lsuView;
    // The view to hide is sign-up view 1, so the mode has to be SIGN_UP at this point. The index
    // then returns to 0, the entry position, from which TouchButtonLogin goes on in LOGIN mode.
    view.currentModeView = Mode::SIGN_UP;
    view.HideView(1, true);
    view.indexView = 0;
    view.DisplayButtonContinue(false);
    TouchButtonLogin(true);
}

void LsuLogin::ReviewLoginEmail() {
    if (inputLoginEmail) LsuInputs::ReviewFieldEmail(*inputLoginEmail);
    ContinueLogin();
}

void LsuLogin::ReviewLoginPassword() {
    if (inputLoginPassword) LsuInputs::ReviewFieldPassword(*inputLoginPassword);
    ContinueLogin();
}

// Runs after an edit of either field, so the button follows the pair: a ready e-mail with an
// unready password leaves it off.
void LsuLogin::ContinueLogin() { Enable(buttonContinueLogIn, Ready(inputLoginEmail) && Ready(inputLoginPassword)); }

void LsuLogin::TouchButtonLoginAccount() {
    LsuManager* h = hub();
    if (!h || !h->lsuApiLogin) return;
    if (!Ready(inputLoginEmail) || !Ready(inputLoginPassword)) return;  // the button is off
    if (DataManager::instance) DataManager::instance->LogEvent("general_user", "action", "make_log_in");
    // The label shows the loading text from here until ResetLoginButton puts the usual one back.
    if (textButtonContinueLogin) textButtonContinueLogin->text = DataManager::GetTextUI("ui_loading");
    h->lsuApiLogin->CallLogin();
}

void LsuLogin::ResetLoginButton() {
    if (textButtonContinueLogin) textButtonContinueLogin->text = DataManager::GetTextUI("ui_login_one_line");
    if (buttonContinueLogIn) buttonContinueLogIn->EnableLoader(false);
}

// Empties the recovery address and both new passwords, so nothing typed in an earlier attempt
// carries over. The ready flags are lowered by hand after the cleaning, because the buttons are
// decided by those flags.
void LsuLogin::TouchForgetPassword() {
    // The casts give the braced list a single element type; it could not be deduced from two
    // different field classes.
    for (UIInputField* f : {static_cast<UIInputField*>(inputLoginEmailRecover.get()),
                            static_cast<UIInputField*>(inputLoginNewPasswordOne.get()),
                            static_cast<UIInputField*>(inputLoginNewPasswordTwo.get())})
        if (f) LsuInputs::CleanInputField(*f), f->ready = false;
    Enable(buttonContinueSend, false);
    if (LsuManager* h = hub(); h && h->lsuView) h->lsuView->MoveForwardView();
}

void LsuLogin::ReviewLoginEmailRecover() {
    if (inputLoginEmailRecover) LsuInputs::ReviewFieldEmail(*inputLoginEmailRecover);
    Enable(buttonContinueSend, Ready(inputLoginEmailRecover));
}

void LsuLogin::TouchButtonLoginSendEmailRecover() {
    LsuManager* h = hub();
    if (!h || !h->lsuApiPassword || !Ready(inputLoginEmailRecover)) return;
    if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(true, buttonContinueSend.get());
    h->lsuApiPassword->CallRequestRecoverPassword();
}

// Reached from LsuManager::Update when a deep link asks for a review. It only starts the token
// check; ValidatedTokenRecover sets up the new-password view.
void LsuLogin::ContinueRecoverProcess() {
    if (LsuManager* h = hub(); h && h->lsuApiPassword) h->lsuApiPassword->CallValidateToken();
}

void LsuLogin::ValidatedTokenRecover() {
    LsuManager* h = hub();
    if (!h || !h->lsuView) return;
    LsuView& view = *h->lsuView;
    // View 0 is left to HideInitialViewIntro and view 4 is about to be shown, so only another
    // login view, such as 1 or 3, is hidden here. In sign-up mode the index counts other views and
    // is not used.
    if (view.currentModeView == Mode::LOGIN && view.indexView != 0 && view.indexView != 4)
        view.HideView(view.indexView);
    view.HideInitialViewIntro();
    view.DisplayButtonBack(false);
    ShowCheckmark(false);
    view.currentModeView = Mode::LOGIN;
    view.ShowView(4);
    if (h->lsuCloud) h->lsuCloud->Say(Msg::login_set_up_new_password);
    if (h->lsuCompanion) h->lsuCompanion->Expression("hiding_eyes");
}

void LsuLogin::ReviewLoginPasswordOne() {
    if (inputLoginNewPasswordOne) LsuInputs::ReviewFieldPassword(*inputLoginNewPasswordOne);
    ContinuePassword();
}

void LsuLogin::ReviewLoginPasswordTwo() {
    if (inputLoginNewPasswordTwo) LsuInputs::ReviewFieldPassword(*inputLoginNewPasswordTwo);
    ContinuePassword();
}

// The texts are compared only when both fields are ready, which also proves both pointers set. Two
// valid passwords that differ in one character leave the button off.
void LsuLogin::ContinuePassword() {
    if (!Ready(inputLoginNewPasswordOne) || !Ready(inputLoginNewPasswordTwo)) {
        Enable(buttonContinuePassword, false);
        return;
    }
    Enable(buttonContinuePassword, inputLoginNewPasswordOne->text() == inputLoginNewPasswordTwo->text());
}

void LsuLogin::TouchButtonLoginUpdatePassword() {
    LsuManager* h = hub();
    // Same conditions as ContinuePassword. The chain stops at the first part that holds, so text()
    // is not called on an unset field.
    if (!h || !h->lsuApiPassword || !Ready(inputLoginNewPasswordOne) || !Ready(inputLoginNewPasswordTwo) ||
        inputLoginNewPasswordOne->text() != inputLoginNewPasswordTwo->text())
        return;
    if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(true, buttonContinuePassword.get());
    h->lsuApiPassword->CallUpdatePassword();
}

// Also reached from LsuManager::Update through needUpdatePassword, when the view on screen is not
// known in advance. It therefore sets the back button, cloud and companion itself.
void LsuLogin::SetViewForgetPassword() {
    LsuManager* h = hub();
    if (!h || !h->lsuView) return;
    LsuView& view = *h->lsuView;
    // Whatever login view shows goes; the recovery view comes in its place.
    if (view.currentModeView == Mode::LOGIN && view.indexView != 0 && view.indexView != 2)
        view.HideView(view.indexView);
    view.HideInitialViewIntro();
    view.DisplayButtonBack(true);
    view.currentModeView = Mode::LOGIN;
    view.ShowView(2);
    view.indexView = 2;
    if (h->lsuCloud) h->lsuCloud->Say(Msg::login_write_email_account_recover);
    if (h->lsuCompanion) h->lsuCompanion->Expression("idle");
}

void LsuLogin::CleanLoginInputFieldEmailPassword() {
    for (UIInputField* f : {inputLoginEmail.get(), static_cast<UIInputField*>(inputLoginPassword.get())})
        if (f) LsuInputs::CleanInputField(*f), f->ready = false;
    // With the flags down this always ends with the login button off.
    ContinueLogin();
}

void LsuLogin::ShowCheckmark(bool show) {
    for (auto* cg : {canvasGroupCheckmark.get(), canvasGroupCheckmarkCircle.get()})
        if (cg) cg->alpha = show ? 1.0f : 0.0f;
}

void LsuLogin::SetViewLogin() {
    LsuManager* h = hub();
    if (!h || !h->lsuView) return;
    LsuView& view = *h->lsuView;
    view.CommonHideShow();
    if (h->lsuBar) h->lsuBar->SetProgressBarLogin(view.indexView);
    auto say = [h](Msg m, const char* expression) {
        if (h->lsuCloud) h->lsuCloud->Say(m);
        if (h->lsuCompanion) h->lsuCompanion->Expression(expression);
    };
    switch (view.indexView) {
        case 0:
            view.DisplayButtonBack(false);
            if (h->lsuCompanion) h->lsuCompanion->ShowCompanion(false);
            if (h->lsuCloud) h->lsuCloud->Show(false);
            // The entry look is restored here only on a step back; at the start of the scene
            // LsuManager calls ShowEntryLook itself.
            if (view.currentMoveView == Move::BACK) view.ShowEntryLook();
            break;
        case 1:
            if (h->lsuCompanion) {
                h->lsuCompanion->DisplayCompanionLogin();
                h->lsuCompanion->ShowCompanion(true);
            }
            if (h->lsuBar) {
                h->lsuBar->SetVisible(true);
                h->lsuBar->SetTarget(100.0f);
            }
            if (h->lsuCloud) h->lsuCloud->Show(true);
            view.DisplayButtonBack(true);
            // The flag works once: it is lowered here, so the next visit to the form gets the
            // usual message again.
            if (comeFromUpdatePassword) {
                comeFromUpdatePassword = false;
                say(Msg::login_done_now_can_log_in, "idle");
                if (view.currentMoveView == Move::BYINDEX) {
                    view.HideView(4);
                    view.ShowView(1);
                }
            } else {
                say(Msg::login_using_account_data, "idle");
            }
            break;
        case 2: say(Msg::login_write_email_account_recover, "idle"); break;
        case 3:
            say(Msg::login_done_review_email, "standing_right_foot");
            // On a repeated visit the earlier routine must stop first, or its older timer would
            // still run and could leave the view too early.
            if (checkMail_) StopCoroutine(checkMail_);
            checkMail_ = StartCoroutine(DisplayCheckmarkRecoverPassword());
            break;
        case 4: say(Msg::login_set_up_new_password, "hiding_eyes"); break;
        default: break;
    }
}

engine::Routine LsuLogin::DisplayCheckmarkRecoverPassword() {
    ShowCheckmark(true);
    // The three waits add up to 1 + 0.25 + 6 = 7.25 seconds, the value of CHECK_MAIL_SECONDS. The
    // constant is not read here, so a change to one has to be made in the other too.
    co_await engine::Wait::Seconds(1.0f);
    co_await engine::Wait::Seconds(0.25f);
    co_await engine::Wait::Seconds(6.0f);
    ShowCountryName();
    // The parent goes on from the e-mail; the login form comes back (the application stays).
    LsuManager* h = hub();
    // A deep link or the user may have changed the view during the wait. Moving on then would take
    // that view away, so the step is made only while login view 3 is still current.
    if (!h || !h->lsuView || h->lsuView->currentModeView != Mode::LOGIN || h->lsuView->indexView != 3) co_return;
    if (API::disconnect)
        h->lsuView->MoveForwardView();
    else
        BackToLoginForm();
}

void LsuLogin::ShowCountryName() {
    if (!textCountryName || !DataManager::HaveCountry()) return;
    textCountryName->text =
        DataManager::GetTextCountryName("ui_country_" + engine::Ascii::ToLower(DataManager::COUNTRY_APP));
}

// Needs a hub with a view: the caller has just tested both, and they are used here without another
// check.
void LsuLogin::BackToLoginForm() {
    LsuManager* h = hub();
    LsuView& view = *h->lsuView;
    ShowCheckmark(false);
    if (inputLoginEmail && inputLoginEmailRecover) {
        // Carries the recovery address over to the form and reviews it at once, so its ready flag
        // and the login button match the new text.
        inputLoginEmail->SetText(inputLoginEmailRecover->text());
        ReviewLoginEmail();
    }
    view.HideView(3);
    view.ShowView(1);
    view.MoveViewByIndex(1);
}

void LsuLogin::DisplayAwesomeLetsPlay() {
    // Turned off before the routine starts, so that a press during the wait does not begin another
    // login.
    if (buttonContinueLogIn && buttonContinueLogIn->buttonContinue)
        buttonContinueLogIn->buttonContinue->interactable = false;
    StartCoroutine(RunAwesomeLetsPlay());
}

engine::Routine LsuLogin::RunAwesomeLetsPlay() {
    if (LsuManager* h = hub(); h && h->lsuCloud) h->lsuCloud->Say(Msg::login_awesome_lets_play);
    // The message length is read after Say, with one second on top: a value of 2.5 gives a wait of
    // 3.5 seconds.
    co_await engine::Wait::Seconds(UICloudMessages::timeAudioMsg + 1.0f);
    if (ViewManager* view = ViewManager::instance) {
        if (auto* bar = LinkOf<TopBarLink>(view->uIMain)) bar->PlaySoundBackground();
        view->LoadScene(SCENE::MenuHouses);
    }
}

}  // namespace vandoria
