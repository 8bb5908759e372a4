// The teachers' area's student changes (operations of UIParentsSection): the profile form in
// school mode, a student added, edited or deleted, and the school fetched again.
#include <memory>

#include "engine/core/Debug.h"

#include "backend/endpoints/API_School.h"
#include "core/data/DataManager.h"
#include "core/data/StoredSchool.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"
#include "parents/school/SchoolRequests.h"
#include "parents/school/SchoolSelection.h"
#include "parents/school/UIWindowsControlCourseLevel.h"
#include "parents/section/SectionMetrics.h"
#include "parents/section/UIParentsSection.h"
#include "parents/section/UIWindowsConfirmationDelete.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIGoalIntelligenceOption.h"
#include "ui/helpers/UIInputField.h"
#include "ui/houses/UIMenuHouses.h"
#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

using section::H;
using section::W;

using namespace schoolrequest;

namespace {
// An object that is not set is passed over, so the form works with some of its buttons absent.
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
// The window of an error code of the student's requests; `banner` for codes the table gives none.
void ShowError(int code, bool banner) {
    // FAILED gives the banner in either case. A code that is none of the three gives it only when
    // `banner` is true and otherwise shows nothing. EXPIRED and MAINTENANCE have windows of their
    // own and never add the banner.
    if (code == FAILED || (banner && code != EXPIRED && code != MAINTENANCE)) ShowErrorBanner();
    if (code == EXPIRED) ShowExpiredSession();
    if (code == MAINTENANCE) ShowMaintenance();
}
}  // namespace

// Two copies are kept from the start: studentOld as the form was opened and studentUpdated beside
// it, equal until one of them is changed.
void UIParentsSection::OpenWindowsInfoProfileModeSHOW(Student st) {
    modeInfoChild = ModeInfoChild::SHOW;
    studentOld = st;
    studentUpdated = st;
    SetInfoProfileStudentModeEdit(st);
    Show(buttonWindowsInfoChildContinue, false);
    Show(buttonWindowsInfoChildEdit, true);
    // The student now playing cannot be deleted from this form: the button is hidden when the ids
    // match. The id is a number and the stored one text, so they are compared as text.
    Show(buttonWindowsInfoChildDeleted, std::to_string(st.childId) != DataManager::ZUKA_CHILD_SET_APP);
    if (blockerWindowsUI) blockerWindowsUI->gameObject()->SetActive(true);
    ShowWindowsInfoProfile();
}

void UIParentsSection::SetInfoProfileStudentModeEdit(const Student& st) {
    if (inputFieldName) {
        inputFieldName->SetText(st.name);
        // Runs after SetText, so the field is reviewed with this student's name in it and not with
        // the one shown before.
        ReviewFieldTypeName(*inputFieldName);
    }
    SetAgeOption(st.age);
    SetGoalsOptionsStudent(st);
    SetAvatarColor(st.colorAvatar);
    ReadyNewInfoChild();
}

// Pairs preferences with options by slug. A preference no option matches is passed over, and
// options without a match are left as they stand: nothing is switched off here.
void UIParentsSection::SetGoalsOptionsStudent(const Student& st) {
    for (const ChildPreference& p : st.childPreferences)
        for (auto& goal : goalsOptions)
            if (goal && goal->slug == p.intelligence.slug) {
                goal->Enabled();
                goal->actived = true;
            }
}

void UIParentsSection::AddStudent() { OpenWindowsInfoProfileModeEDIT(); }

void UIParentsSection::TouchDeleteStudentInForm() {
    // The mode is set before the question opens, so the window has its subject from the start.
    modeDelete = ModeDelete::STUDENT;
    ShowWindowsConfirmationDelete();
}

void UIParentsSection::SetSizeContainer() {
    const float banner = UIMenuHouses::hBannerBlue;
    if (containerParts) {
        containerParts->SetSizeDelta({W() * 70.0f / 100.0f, H() - banner});
        containerParts->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (contentScrollStudentCardsProfiles) {
        // Only the height is set here; the width is read back and kept, because
        // ResizeContentScrollStudentCardsProfiles sets it from the header line.
        const engine::Vector2 size = contentScrollStudentCardsProfiles->sizeDelta();
        contentScrollStudentCardsProfiles->SetSizeDelta({size.x, H() - banner});
    }
}

// ---- Students on the back end ---------------------------------------------------------------------

void UIParentsSection::CallAddStudent(Student st) { StartCoroutine(StudentRoutine(std::move(st), true)); }
void UIParentsSection::CallRefreshInfoStudent(Student st) { StartCoroutine(StudentRoutine(std::move(st), false)); }
void UIParentsSection::CallGetSchool() { StartCoroutine(GetSchoolRoutine()); }
void UIParentsSection::CallDeleteStudent(Student st, bool fromCourse) {
    StartCoroutine(DeleteStudentRoutine(std::move(st), fromCourse));
}

// The student comes by value so that it lives in the routine's own frame. A reference could
// outlive the caller's object, since the caller goes on while the routine waits.
engine::Routine UIParentsSection::StudentRoutine(Student st, bool add) {
    requestRunning = true;
    if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(true);
    if (!InternetCheck::CheckInternetFast()) {
        ShowNeedInternet();
        if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
        requestRunning = false;
        co_return;
    }
    // This frame holds a share of the answer until the routine ends, which keeps the plain pointer
    // used for the wait valid.
    auto answer = std::make_shared<Answer>();
    auto& api = GetOrAddComponent<API_School>(*this);
    if (add)
        api.PUT_Student(st, Done(answer), Failed(answer));
    else
        api.POST_Student(st, Done(answer), Failed(answer));
    // A capture without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    if (!answer->ok) {
        // With `banner` true a code outside the three known ones still shows something, so the
        // loader does not just stop without a word.
        ShowError(answer->code, true);
        if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
        requestRunning = false;
        co_return;
    }
    if (!add) LogEvent("edit_student");
    // On success requestRunning and the button's loader are left on: GetSchoolRoutine goes on from
    // here and clears both on each way out. The added or edited student reaches the stored school
    // through this fetch, not by a local change.
    co_await GetSchoolRoutine();
}

engine::Routine UIParentsSection::GetSchoolRoutine() {
    requestRunning = true;
    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    if (!online) {
        ShowNeedInternet();
        if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
        requestRunning = false;
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    GetOrAddComponent<API_School>(*this).GET_School(DoneSchool(answer), Failed(answer));
    // A capture without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    // Released before the outcome is looked at, so success and failure both give the button back.
    if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
    requestRunning = false;
    // Every failure code gives the same banner here, and the stored school keeps what it had.
    if (!answer->ok) {
        ShowErrorBanner();
        co_return;
    }
    if (DataManager::instance) {
        // The answer's school is moved out and must not be read after this. Storing and saving
        // come before the section is built again.
        DataManager::instance->school = std::move(answer->school);
        DataManager::instance->SaveSchoolData();
    }
    BuildProfilesSection(true);
    ShowWindowsInfoProfile();
}

engine::Routine UIParentsSection::DeleteStudentRoutine(Student st, bool fromCourse) {
    requestRunning = true;
    bool ok = false;
    // Captures without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Student* student = &st;
    co_await DeleteRequest(
        [student](API_School& api, AnswerPtr a) { api.DELETE_Student(*student, Done(a), Failed(a)); }, &ok);
    requestRunning = false;
    // The course walk goes on from its own step.
    if (!ok || fromCourse) co_return;
    // Reached only after the back end accepted the delete. Unlike adding and editing, the school
    // is not fetched again: the student is taken out of the stored copy, which is then saved.
    StoredSchool::DeleteStudent(std::to_string(st.childId), "");
    if (DataManager::instance) DataManager::instance->SaveSchoolData();
    if (uiWindowsCD) uiWindowsCD->HideLoader();
    ShowWindowsConfirmationDelete();
    ShowWindowsInfoProfile();
    BuildProfilesSection(true);
    LogEvent("deleted_student");
}

void UIParentsSection::ShowWindowsInfoCourseLevel() {
    UIWindowsControlCourseLevel* window = uIWindowsControlCourseLevel.get();
    // Without the window or its canvas group there is nothing to fade, and the call does nothing.
    if (!window || !window->canvasGroup) return;
    ShowWindows(window->canvasGroup, true, 0.5f);
}

}  // namespace vandoria
