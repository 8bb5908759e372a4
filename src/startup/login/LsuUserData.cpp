/*
 * Runs the chain of downloads behind login and sign-up: base languages, base intelligences, base
 * items, then the progress of the children or students, and last the play animation. Each step
 * starts the next one, from its callback when a request was needed; code 1 means success and any
 * other code ends in Failed. After the items, sign-up and parent logins pass control to
 * LsuRegister, while school mode goes straight to the progress. ReviewChildrenDownload sends a
 * parent with children on to the progress and one without to the sign-up views.
 */
#include "startup/login/LsuUserData.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "backend/endpoints/API_Child.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "startup/login/LsuApiCatalogues.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuView.h"
#include "ui/helpers/UIButtonContinue.h"
#include "util/scene/GetOrAddComponent.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(LsuUserData);

using General = UICloudMessages::CloudMsgGeneral;

namespace {
LsuManager* Hub() { return LsuManager::instance(); }

bool SignUpMode() {
    LsuManager* h = Hub();
    return h && h->lsuView && h->lsuView->currentModeView == LsuView::modeView::SIGN_UP;
}

// A callback that goes on with `next` on success and reports anything else.
ChainCallback OnSuccess(LsuUserData* self, LsuUserData::Step step, void (LsuUserData::*next)()) {
    // The answer can arrive after this component is gone, so the callback holds a reference and
    // tests it before use, not a bare pointer.
    engine::Ref<LsuUserData> ref(self);
    return [ref, step, next](int code) {
        if (!ref) return;
        if (code == 1)
            ((*ref).*next)();
        else
            ref->Failed(step, code);
    };
}
}  // namespace

void LsuUserData::ReviewInitialInfoBaseLanguages() {
    // Stored files save the request. With API::disconnect set and no files, the chain still goes
    // on, with no languages loaded here.
    if (CatalogueFiles::HaveInfoBaseLanguages() || API::disconnect) {
        if (CatalogueFiles::HaveInfoBaseLanguages()) CatalogueFiles::LoadInfoBaseLanguageData();
        ReviewInitialInfoBaseIntelligences();
        return;
    }
    LsuManager* h = Hub();
    if (!h || !h->lsuApiLanguage) return;
    h->lsuApiLanguage->CallInfoBaseLanguages(
        OnSuccess(this, Step::Languages, &LsuUserData::ReviewInitialInfoBaseIntelligences));
}

void LsuUserData::ReviewInitialInfoBaseIntelligences() {
    // Having the files is not enough: they must also load. If either check fails, the catalogue is
    // requested, and API::disconnect plays no part in this step.
    if (CatalogueFiles::HaveInfoBaseIntelligences() && CatalogueFiles::GetInfoBaseIntelligences()) {
        DownloadInfoBaseItems();
        return;
    }
    LsuManager* h = Hub();
    if (!h || !h->lsuApiIntelligences) return;
    h->lsuApiIntelligences->CallInfoBaseIntelligences(
        OnSuccess(this, Step::Intelligences, &LsuUserData::DownloadInfoBaseItems));
}

void LsuUserData::DownloadInfoBaseItems() {
    LsuManager* h = Hub();
    if (!h || !h->lsuApiBaseItems) return;
    engine::Ref<LsuUserData> self(this);
    h->lsuApiBaseItems->CallInfoBaseItems([self](int code) {
        if (!self) return;
        if (code != 1) return self->Failed(Step::Items, code);
        LsuManager* hub = Hub();
        if (!hub) return;
        // The mode is read when the answer arrives, not when the request is sent, so a change of
        // mode in between decides the path.
        if (SignUpMode()) {
            // The sign-up goes on with its own views.
            if (hub->lsuRegister) hub->lsuRegister->RunDataNoSave();
            return;
        }
        if (ViewManager::instance) ViewManager::instance->uILoginSignUp = hub;
        if (DataManager::schoolMode)
            self->DownloadAllIntelligences();
        else if (hub->lsuRegister)
            hub->lsuRegister->ReviewParentDownloaded();
    });
}

void LsuUserData::ReviewChildrenDownload() {
    DataManager* data = DataManager::instance;
    LsuManager* h = Hub();
    if (!data || !h) return;
    API_Child::childrenParse = data->zukaUser.parent.children;
    data->SaveZukaUserData();
    if (!data->zukaUser.parent.children.empty()) {
        DownloadAllIntelligences();
        return;
    }
    // No child yet: the sign-up's language view asks for the first one.
    if (!h->lsuView) return;
    LsuView& view = *h->lsuView;
    // The current view is hidden while indexView still names it; setting the index first would
    // hide the wrong one. Index 2 is then the starting point, so the step forward leads to view 3,
    // the languages.
    view.HideView(view.indexView);
    h->parent = data->zukaUser.parent;
    view.currentModeView = LsuView::modeView::SIGN_UP;
    view.indexView = 2;
    view.MoveForwardView();
    // The chain pauses here until the parent acts, so the touches are freed.
    if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(false);
}

void LsuUserData::DownloadAllIntelligences() {
    DataManager* data = DataManager::instance;
    if (!data) return;
    std::vector<std::int64_t> ids;
    // School mode collects the ids of the school's students, any other login those of the parent's
    // children. An empty list is still passed on.
    if (DataManager::schoolMode) {
        ChildrenManager::GetTotalStudentInSchool();
        for (const Student& s : ChildrenManager::linealStudentInSchool) ids.push_back(s.childId);
    } else {
        for (const ZukaChild& c : data->zukaUser.parent.children) ids.push_back(c.childId);
    }
    // The callback outlives this call, so it tests the reference before touching the component.
    engine::Ref<LsuUserData> self(this);
    GetOrAddComponent<LsuApiProgress>(*this).DownloadAllIntelligences(std::move(ids), [self](int code) {
        if (!self) return;
        if (code == 1)
            self->DownloadedAllIntelligencesReady();
        else
            self->Failed(Step::Progress, code);
    });
}

void LsuUserData::DownloadedAllIntelligencesReady() {
    if (LsuManager* h = Hub(); h && h->lsuView) h->lsuView->GoToPlayAnim();
}

void LsuUserData::Failed(Step step, int code) {
    Debug::LogWarning("<login><chain> - stopped at step " + std::to_string(static_cast<int>(step)) + " with " +
                      std::to_string(code));
    LsuManager* h = Hub();
    if (!h) return;
    // One message per failure: 503 opens the maintenance window, 41 the expired-session window,
    // and other codes go to the cloud, where NO_NETWORK has its own text. With no hub, the log
    // line is all that happens.
    if (code == 503) {
        if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
    } else if (code == 41) {
        if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
    } else if (h->lsuCloud) {
        h->lsuCloud->Say(code == NO_NETWORK ? General::general_need_internet_to_continue
                                            : General::general_was_a_error);
    }
    // The parent is freed on the view the chain started from; a new touch starts again.
    if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(false);
    // The login button is reset for the items and progress steps alone; a failure in the languages
    // or intelligences only frees the touches.
    if (h->lsuLogin && (step == Step::Items || step == Step::Progress)) h->lsuLogin->ResetLoginButton();
}

}  // namespace vandoria
