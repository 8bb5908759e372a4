/*
 * Collects the components of the login scene, starts them after a one-second wait and then turns
 * deep-link flags into view changes. Awake fills the references, Run copies the screen sizes and
 * calls the Init methods, and StartLoginSignUpProcess sets started, before which Update does
 * nothing. Other components find the hub through state().instance, so Awake sets that first.
 */
#include "startup/login/LsuManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"
#include "core/deeplinks/DeepLinkHandler.h"
#include "core/view/ViewManager.h"
#include "startup/forms/LsuInputs.h"
#include "startup/login/LsuApiCatalogues.h"
#include "startup/login/LsuApiLogin.h"
#include "startup/login/LsuApiPassword.h"
#include "startup/login/LsuApiUser.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCampaign.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuKeyboard.h"
#include "startup/login/LsuLanguage.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuUserData.h"
#include "startup/login/LsuView.h"

namespace vandoria {

ENGINE_COPYABLE(LsuManager);

namespace {
template <class T>
void Take(engine::Ref<T>& ref, engine::GameObject* obj) {
    // A reference that is already set is kept. A null object leaves it empty, which is why the
    // users of these references test them.
    if (!ref && obj) ref = obj->GetComponent<T>();
}
}  // namespace

void LsuManager::Awake() {
    state().instance = this;
    engine::GameObject* own = gameObject();
    Take(lsuBar, own);
    Take(lsuCampaign, own);
    Take(lsuCloud, own);
    Take(lsuCompanion, own);
    Take(lsuInputs, own);
    Take(lsuKeyboard, own);
    Take(lsuLanguage, own);
    Take(lsuLogin, own);
    Take(lsuRegister, own);
    Take(lsuUiElements, own);
    Take(lsuUserData, own);
    Take(lsuView, own);
    engine::Transform* t = own->transform();
    engine::GameObject* api = t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
    Take(lsuApiBaseItems, api);
    Take(lsuApiIntelligences, api);
    Take(lsuApiLanguage, api);
    Take(lsuApiLogin, api);
    Take(lsuApiPassword, api);
    Take(lsuApiSchool, api);
    Take(lsuApiUser, api);
}

void LsuManager::OnDestroy() {
    // Clears the instance only while it is still this hub. If a newer one has run Awake before
    // this one is destroyed, its entry must stay.
    if (state().instance.get() == this) state().instance = nullptr;
}

void LsuManager::Start() { StartCoroutine(Run()); }

engine::Routine LsuManager::Run() {
    ViewManager* view = ViewManager::instance;
    if (view && view->soundIntro && !view->soundIntro->isPlaying()) view->soundIntro->Play();
    if (view) {
        view->ReviewSizeDevice();
        isTablet = view->IsTablet();
    }
    // Has to come before the Init calls: LsuLogin::Init places the login button from height.
    if (DataManager::instance) {
        width = DataManager::instance->width;
        height = DataManager::instance->height;
    }
    co_await engine::Wait::Seconds(1.0f);
    if (ViewManager::instance) ViewManager::instance->uILoginSignUp = this;
    if (lsuUiElements) lsuUiElements->Init(*this);
    if (lsuBar) lsuBar->Init();
    if (lsuCompanion) lsuCompanion->Init();
    if (lsuCloud) lsuCloud->Init();
    if (lsuInputs) lsuInputs->Init(wInputField, hInputField, hAdvice);
    if (lsuLogin) lsuLogin->Init();
    if (lsuRegister) lsuRegister->Init();
    if (lsuView) lsuView->Init();
    if (lsuCampaign) lsuCampaign->Call();
    if (DataManager::instance) DataManager::instance->LogScreen("menu_initial_view");
    StartLoginSignUpProcess();
}

void LsuManager::StartLoginSignUpProcess() {
    if (lsuUiElements && lsuUiElements->mainCanvasGroup) lsuUiElements->mainCanvasGroup->alpha = 1.0f;
    // Set even when a password change is under way, because Update must be running to act on the
    // link.
    started = true;
    if (DeepLinkHandler::isChangingPassword) return;  // the deep-link follow-up leads
    if (!lsuView) return;
    lsuView->currentModeView = LsuView::modeView::LOGIN;
    lsuView->HideView(0, true);
    lsuView->ShowView(0);
    lsuView->ShowEntryLook();
}

void LsuManager::Update() {
    if (!started) return;
    // Each flag is lowered before its action, so a request is followed once. If several are
    // raised, needReview goes first and the others wait for later frames, one per frame.
    if (DeepLinkHandler::needReview) {
        DeepLinkHandler::needReview = false;
        StopAllCoroutines();
        if (lsuLogin) lsuLogin->ContinueRecoverProcess();
    } else if (DeepLinkHandler::needViewLogin) {
        DeepLinkHandler::needViewLogin = false;
        if (lsuView) lsuView->SetViewLoginUser();
    } else if (LsuLogin::needUpdatePassword) {
        LsuLogin::needUpdatePassword = false;
        if (lsuLogin) lsuLogin->SetViewForgetPassword();
    }
}

}  // namespace vandoria
