// The teachers' area's student changes (operations of UIParentsSection): the profile form in
// school mode, a student added, edited or deleted, and the school fetched again.
#include <memory>

#include "engine/core/Debug.h"

#include "backend/endpoints/API_School.h"
#include "core/data/DataManager.h"
#include "core/data/StoredSchool.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"
#include "parents/school/SchoolSelection.h"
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

namespace {
constexpr int FAILED = 0;
constexpr int EXPIRED = 41;  // the client gives a refused token (the back end's 401) as 41
constexpr int MAINTENANCE = 503;

UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
void LogEvent(const std::string& label) {
    if (DataManager::instance) DataManager::instance->LogEvent("teachers_section", "action", label);
}
// The window of an error code of the school's requests; `banner` for codes the table gives none.
void ShowError(int code, bool banner) {
    ViewManager* vm = ViewManager::instance;
    if (code == FAILED || (banner && code != EXPIRED && code != MAINTENANCE)) {
        if (UICompanionMessage* b = Banner()) b->ShowErrorMessage();
    } else if (code == EXPIRED) {
        if (vm) vm->ShowWindowAdviceExpiredSession(true);
    } else if (code == MAINTENANCE) {
        if (vm) vm->ShowWindowMaintenance(true);
    }
}
// One school request's answer: done, or the error's code.
struct Answer {
    bool done = false;
    bool ok = false;
    int code = -1;
    std::optional<School> school;
};
}  // namespace

void UIParentsSection::OpenWindowsInfoProfileModeSHOW(Student st) {
    modeInfoChild = ModeInfoChild::SHOW;
    studentOld = st;
    studentUpdated = st;
    SetInfoProfileStudentModeEdit(st);
    Show(buttonWindowsInfoChildContinue, false);
    Show(buttonWindowsInfoChildEdit, true);
    Show(buttonWindowsInfoChildDeleted, std::to_string(st.childId) != DataManager::ZUKA_CHILD_SET_APP);
    if (blockerWindowsUI) blockerWindowsUI->gameObject()->SetActive(true);
    ShowWindowsInfoProfile();
}

void UIParentsSection::SetInfoProfileStudentModeEdit(const Student& st) {
    if (inputFieldName) {
        inputFieldName->SetText(st.name);
        ReviewFieldTypeName(*inputFieldName);
    }
    SetAgeOption(st.age);
    SetGoalsOptionsStudent(st);
    SetAvatarColor(st.colorAvatar);
    ReadyNewInfoChild();
}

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

engine::Routine UIParentsSection::StudentRoutine(Student st, bool add) {
    requestRunning = true;
    if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(true);
    if (!InternetCheck::CheckInternetFast()) {
        if (UICompanionMessage* b = Banner()) b->ShowNeedInternetMessage();
        if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
        requestRunning = false;
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    auto& api = GetOrAddComponent<API_School>(*this);
    auto done = [answer](std::string) {
        answer->ok = true;
        answer->done = true;
    };
    auto failed = [answer](std::int64_t code, const std::string&) {
        answer->code = static_cast<int>(code);
        answer->done = true;
    };
    if (add)
        api.PUT_Student(st, done, failed);
    else
        api.POST_Student(st, done, failed);
    // A capture without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    if (!answer->ok) {
        ShowError(answer->code, true);
        if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
        requestRunning = false;
        co_return;
    }
    if (!add) LogEvent("edit_student");
    co_await GetSchoolRoutine();
}

engine::Routine UIParentsSection::GetSchoolRoutine() {
    requestRunning = true;
    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    if (!online) {
        if (UICompanionMessage* b = Banner()) b->ShowNeedInternetMessage();
        if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
        requestRunning = false;
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    GetOrAddComponent<API_School>(*this).GET_School(
        [answer](School s) {
            answer->school = std::move(s);
            answer->ok = true;
            answer->done = true;
        },
        [answer](std::int64_t code, const std::string&) {
            answer->code = static_cast<int>(code);
            answer->done = true;
        });
    // A capture without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
    requestRunning = false;
    if (!answer->ok) {
        if (UICompanionMessage* b = Banner()) b->ShowErrorMessage();
        co_return;
    }
    if (DataManager::instance) {
        DataManager::instance->school = std::move(answer->school);
        DataManager::instance->SaveSchoolData();
    }
    BuildProfilesSection(true);
    ShowWindowsInfoProfile();
}

engine::Routine UIParentsSection::DeleteStudentRoutine(Student st, bool fromCourse) {
    if (!InternetCheck::CheckInternetFast()) {
        if (UICompanionMessage* b = Banner()) b->ShowNeedInternetMessage();
        if (uiWindowsCD) uiWindowsCD->HideLoader();
        co_return;
    }
    requestRunning = true;
    auto answer = std::make_shared<Answer>();
    GetOrAddComponent<API_School>(*this).DELETE_Student(
        st,
        [answer](std::string) {
            answer->ok = true;
            answer->done = true;
        },
        [answer](std::int64_t code, const std::string&) {
            answer->code = static_cast<int>(code);
            answer->done = true;
        });
    // A capture without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    requestRunning = false;
    if (!answer->ok) {
        if (uiWindowsCD) uiWindowsCD->HideLoader();
        ShowError(answer->code, false);
        // Maintenance and codes without a message leave the question open.
        if (answer->code == FAILED || answer->code == EXPIRED) ShowWindowsConfirmationDelete();
        co_return;
    }
    // The course walk goes on from its own step.
    if (fromCourse) co_return;
    StoredSchool::DeleteStudent(std::to_string(st.childId), "");
    if (DataManager::instance) DataManager::instance->SaveSchoolData();
    if (uiWindowsCD) uiWindowsCD->HideLoader();
    ShowWindowsConfirmationDelete();
    ShowWindowsInfoProfile();
    BuildProfilesSection(true);
    LogEvent("deleted_student");
}

}  // namespace vandoria
