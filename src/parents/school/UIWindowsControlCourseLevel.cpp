/*
 * Runs a one-field form that adds or renames a level or a course. A SetMode method stores the mode
 * and action and writes the texts, the name field decides whether the button is enabled, and
 * TouchButtonAdd turns mode and action into one of four requests. Each request goes through
 * SendChange, which waits for the answer and on success continues into GetSchoolRoutine, so the
 * school shown is the downloaded one and not a local edit. The sending flag spans both steps and
 * blocks further touches.
 */
#include "parents/school/UIWindowsControlCourseLevel.h"

#include <functional>

#include "engine/scene/ObjectCopy.h"

#include "backend/endpoints/API_School.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"
#include "parents/school/SchoolRequests.h"
#include "parents/section/UIParentsSection.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInputField.h"
#include "ui/topbar/UIMain.h"
#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

ENGINE_COPYABLE(UIWindowsControlCourseLevel);

using namespace schoolrequest;

namespace {
// The school id for the request bodies, or 0 while there is no data manager or no school in it.
int StoredSchoolId() {
    return DataManager::instance && DataManager::instance->school ? DataManager::instance->school->schoolId : 0;
}
std::string Quoted(const std::string& slug) { return " \"" + slug + "\""; }
}  // namespace

void UIWindowsControlCourseLevel::SetSizeUI() {
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    // Without a data manager the static canvas width serves. A width of 1200 gives a window of 300
    // by 270.
    const float w = DataManager::instance ? DataManager::instance->width : ViewManager::canvasWidth;
    wWindowsAP = w * 25.0f / 100.0f;
    hWindowsAP = wWindowsAP * 90.0f / 100.0f;
    if (rectWindows) rectWindows->SetSizeDelta({wWindowsAP, hWindowsAP});
}

// The title, placeholder and button arrive as text keys, the description as finished text.
// Emptying the field first also disables the button, so a name typed for an earlier mode cannot be
// sent under the new one.
void UIWindowsControlCourseLevel::SetTexts(const char* title, const std::string& description, const char* placeholder,
                                           const char* button) {
    CleanInputsFields();
    if (textTitle) textTitle->text = DataManager::GetTextUI(title);
    if (textDescription) textDescription->text = description;
    if (placeholderName) placeholderName->text = DataManager::GetTextUI(placeholder);
    if (textButton) textButton->text = DataManager::GetTextUI(button);
}

void UIWindowsControlCourseLevel::SetModeAddCourse(const Level& level) {
    SetTexts("ui_school_add_course", DataManager::GetTextUI("ui_school_add_course_desc") + Quoted(level.slug),
             "ui_school_name_course", "ui_add");
    levelNewCourse = Level(level.schoolLevelId, level.slug, {});
    mode = ModeCase::COURSE;
    action = ModeAction::ADD;
}

// The course serves only for its name here. CallEditCourse takes the course id from the section's
// courseToEdit, which must therefore be set before the button is touched; the level id is the one
// kept in this form.
void UIWindowsControlCourseLevel::SetModeEditCourse(const Course& course, int levelIdOfCourse) {
    levelId = levelIdOfCourse;
    SetTexts("ui_school_edit_course", DataManager::GetTextUI("ui_school_edit_course_name") + Quoted(course.slug),
             "ui_school_name_course", "ui_save");
    mode = ModeCase::COURSE;
    action = ModeAction::EDIT;
}

void UIWindowsControlCourseLevel::SetModeAddLevel() {
    SetTexts("ui_school_add_level", DataManager::GetTextUI("ui_school_add_level_desc"), "ui_school_name_level",
             "ui_add");
    mode = ModeCase::LEVEL;
    action = ModeAction::ADD;
}

// The level serves only for its name; the id sent later is that of the section's levelToEdit.
void UIWindowsControlCourseLevel::SetModeEditLevel(const Level& level) {
    SetTexts("ui_school_edit_level", DataManager::GetTextUI("ui_school_edit_level_name") + Quoted(level.slug),
             "ui_school_name_level", "ui_save");
    mode = ModeCase::LEVEL;
    action = ModeAction::EDIT;
}

void UIWindowsControlCourseLevel::CleanInputsFields() {
    if (uiInputFieldName) uiInputFieldName->SetText("");
    ReviewTextInputField();
}

void UIWindowsControlCourseLevel::ReviewTextInputField() {
    if (!uiInputFieldName) return;
    // The test is only for an empty text. The ready flag set from it is what TouchButtonAdd
    // checks, so it is updated even when there is no button to enable.
    const bool any = !uiInputFieldName->text().empty();
    if (any)
        uiInputFieldName->SetValidateMode();
    else
        uiInputFieldName->SetIncompletedMode();
    uiInputFieldName->ready = any;
    if (!uIButtonContinue) return;
    if (any)
        uIButtonContinue->EnableButtonContinue();
    else
        uIButtonContinue->DisableButtonContinue();
}

void UIWindowsControlCourseLevel::TouchButtonAdd() {
    if (sending || !uiInputFieldName || !uiInputFieldName->ready) return;
    const std::string text = uiInputFieldName->text();
    // Mode and action have two values each, so exactly one of these four lines applies.
    if (action == ModeAction::ADD && mode == ModeCase::COURSE) CallAddCourse(text, levelNewCourse.schoolLevelId);
    if (action == ModeAction::ADD && mode == ModeCase::LEVEL) CallAddLevel(text);
    if (action == ModeAction::EDIT && mode == ModeCase::COURSE) CallEditCourse(text);
    if (action == ModeAction::EDIT && mode == ModeCase::LEVEL) CallEditLevel(text);
}

// ---- The four changes ---------------------------------------------------------------------------

namespace {
using Send = std::function<void(API_School&, AnswerPtr)>;
}

void UIWindowsControlCourseLevel::CallAddCourse(std::string name, int schoolLevelId) {
    SchoolCourseDTO body;
    body.schoolLevel.schoolLevelId = schoolLevelId;
    body.schoolLevel.school.schoolId = StoredSchoolId();
    // The name moves into the body and the lambda captures the body by value, so the routine holds
    // its own copy and does not depend on this method's locals.
    body.slug = std::move(name);
    StartCoroutine(SendChange(Send([body](API_School& api, AnswerPtr a) { api.PUT_Course(body, Done(a), Failed(a)); }),
                              "add_course"));
}

void UIWindowsControlCourseLevel::CallEditCourse(std::string name) {
    SchoolCourseDTO2 body;
    body.schoolLevel.schoolLevelId = levelId;
    if (uIParentsSection) body.courseId = uIParentsSection->courseToEdit.courseId;
    body.slug = std::move(name);
    StartCoroutine(SendChange(Send([body](API_School& api, AnswerPtr a) { api.POST_Course(body, Done(a), Failed(a)); }),
                              "edit_course"));
}

void UIWindowsControlCourseLevel::CallAddLevel(std::string name) {
    SchoolLevelDTO2 body;
    body.school.schoolId = StoredSchoolId();
    body.slug = std::move(name);
    StartCoroutine(SendChange(Send([body](API_School& api, AnswerPtr a) { api.PUT_Level(body, Done(a), Failed(a)); }),
                              "add_level"));
}

void UIWindowsControlCourseLevel::CallEditLevel(std::string name) {
    SchoolLevelDTO3 body;
    body.school.schoolId = StoredSchoolId();
    if (uIParentsSection) body.schoolLevelId = uIParentsSection->levelToEdit.schoolLevelId;
    body.slug = std::move(name);
    StartCoroutine(SendChange(Send([body](API_School& api, AnswerPtr a) { api.POST_Level(body, Done(a), Failed(a)); }),
                              "edit_level"));
}

// Both parameters are taken by value, since a coroutine can outlive the call that started it and
// references to the caller's temporaries would dangle.
engine::Routine UIWindowsControlCourseLevel::SendChange(Send send, std::string label) {
    sending = true;
    if (uIButtonContinue) uIButtonContinue->EnableLoader(true);
    if (!InternetCheck::CheckInternetFast()) {
        ShowNeedInternet();
        if (uIButtonContinue) uIButtonContinue->EnableLoader(false);
        sending = false;
        co_return;
    }
    // The routine and the request's callbacks share the answer, and the bare pointer used in the
    // wait stays valid because the routine holds its share until the end.
    auto answer = std::make_shared<Answer>();
    send(GetOrAddComponent<API_School>(*this), answer);
    // A capture without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    // A failed change leaves the window open with its text, so the user can touch the button again
    // once the loader and the flag are cleared.
    if (!answer->ok) {
        if (uIButtonContinue) uIButtonContinue->EnableLoader(false);
        if (answer->code == FAILED) ShowErrorBanner();
        if (answer->code == EXPIRED) ShowExpiredSession();
        if (answer->code == MAINTENANCE) ShowMaintenance();
        sending = false;
        co_return;
    }
    LogEvent(label);
    // The flag and the loader are still on here; GetSchoolRoutine clears both on each of its ways
    // out.
    co_await GetSchoolRoutine();
}

void UIWindowsControlCourseLevel::CallGetSchool() { StartCoroutine(GetSchoolRoutine()); }

engine::Routine UIWindowsControlCourseLevel::GetSchoolRoutine() {
    sending = true;
    if (!InternetCheck::CheckInternetFast()) {
        ShowNeedInternet();
        if (uIButtonContinue) uIButtonContinue->EnableLoader(false);
        sending = false;
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    GetOrAddComponent<API_School>(*this).GET_School(DoneSchool(answer), Failed(answer));
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    sending = false;
    if (!answer->ok) {
        if (uIButtonContinue) uIButtonContinue->EnableLoader(false);
        if (answer->code == FAILED) ShowErrorBanner();
        if (answer->code == EXPIRED) ShowExpiredSession();
        co_return;
    }
    // The new school is put in place and saved before the section is rebuilt below, so the rebuild
    // comes after the downloaded records have replaced the old ones.
    if (DataManager::instance) {
        DataManager::instance->school = std::move(answer->school);
        DataManager::instance->SaveSchoolData();
    }
    if (uIParentsSection) uIParentsSection->BuildProfilesSection(true);
    HideWindow();
    // The field is emptied only after success, which also leaves the button disabled for the next
    // opening.
    CleanInputsFields();
    if (uIButtonContinue) uIButtonContinue->EnableLoader(false);
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) bar->RefreshUIMain();
}

void UIWindowsControlCourseLevel::HideWindow() {
    if (!canvasGroup) return;
    StartCoroutine(ViewManager::FadeOutCanvasGroup(canvasGroup, 0.5f));
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
}

}  // namespace vandoria
