#include "startup/login/LsuRegister.h"

#include "core/data/DataManager.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuLanguage.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuUserData.h"
#include "startup/login/LsuView.h"
#include "ui/helpers/UIButtonContinue.h"

namespace vandoria {

namespace {
void Wipe(std::string& s) {
    s.assign(s.size(), '\0');
    s.clear();
}
}  // namespace

void LsuRegister::KeepCredentials(std::string email, std::string password) {
    ForgetCredentials();
    credentials_.email = std::move(email);
    credentials_.password = std::move(password);
}

void LsuRegister::ForgetCredentials() {
    Wipe(credentials_.email);
    Wipe(credentials_.password);
}

void LsuRegister::SetViewSingUpParent() {
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuView) return;
    LsuView& view = *h->lsuView;
    if (view.currentMoveView == LsuView::movingInView::FORWARD && view.buttonContinue)
        view.buttonContinue->DisableButtonContinue();
    view.CommonHideShow();
    if (h->lsuBar) {
        h->lsuBar->SetVisible(view.indexView > 0);
        h->lsuBar->SetProgressBarSingUp(view.indexView);
    }
    view.DisplayButtonBack(view.indexView > 0);
    if (view.indexView == 0 && view.currentMoveView == LsuView::movingInView::BACK) view.ShowEntryLook();
}

void LsuRegister::ReviewParentDownloaded() {
    needSetData = false;
    LsuManager* h = LsuManager::instance();
    DataManager* data = DataManager::instance;
    if (!h || !data) return;
    if (DataManager::schoolMode || data->zukaUser.parent.yearOfBirth != 0) {
        ForgetCredentials();
        if (h->lsuLanguage) h->lsuLanguage->SetLanguageUserLogged();
        if (h->lsuUserData) h->lsuUserData->ReviewChildrenDownload();
        return;
    }
    needSetData = true;
    h->parent = data->zukaUser.parent;
    if (h->lsuView) h->lsuView->SetViewParentPersonal();
}

void LsuRegister::RunDataNoSave() { StartCoroutine(DataNoSave()); }

engine::Routine LsuRegister::DataNoSave() {
    LsuManager* h = LsuManager::instance();
    if (h && h->lsuCloud) h->lsuCloud->Say(UICloudMessages::CloudMsgSignUp::sign_up_companion_your_data_now_save);
    co_await engine::Wait::Seconds(UICloudMessages::timeAudioMsg + 1.0f);
    h = LsuManager::instance();
    if (!h) co_return;
    if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(false);
    if (h->lsuView) h->lsuView->MoveForwardView();
}

void LsuRegister::TouchButtonUnderstood() {
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuView) return;
    if (DataManager::instance) DataManager::instance->LogEvent("menu_initial_view", "touch_sign_up", "touch_sign_up");
    LsuView& view = *h->lsuView;
    view.currentModeView = LsuView::modeView::SIGN_UP;
    view.currentMoveView = LsuView::movingInView::FORWARD;
    view.HideView(0);
    view.MoveForwardView();
}

}  // namespace vandoria
