// Deleting a course with its students and a level with its courses (operations of
// UIParentsSection): one request at a time, last first; each accepted step is applied to
// the stored school at once and a failure stops the walk where it is. The walk holds ids
// and looks every step up again in the stored school.
#include <memory>

#include "backend/endpoints/API_School.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/data/StoredSchool.h"
#include "core/offline/InternetCheck.h"
#include "parents/school/SchoolRequests.h"
#include "parents/school/SchoolSelection.h"
#include "parents/section/UIParentsSection.h"
#include "parents/section/UIWindowsConfirmationDelete.h"
#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

using namespace schoolrequest;

namespace {
void SaveSchool() {
    if (DataManager::instance) DataManager::instance->SaveSchoolData();
}
}  // namespace

// Sends one delete and waits for its answer. The result goes out through `ok`, which must live in
// the awaiting routine's frame. Messages for a failure are dealt with here, so callers just stop;
// requestRunning is left to them.
engine::Routine UIParentsSection::DeleteRequest(std::function<void(API_School&, AnswerPtr)> send, bool* ok) {
    *ok = false;
    if (!InternetCheck::CheckInternetFast()) {
        ShowNeedInternet();
        if (uiWindowsCD) uiWindowsCD->HideLoader();
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    send(GetOrAddComponent<API_School>(*this), answer);
    // A capture without a destructor: GCC 12 destroys a co_await expression's temporaries twice.
    const Answer* waited = answer.get();
    co_await engine::Wait::Until([waited] { return waited->done; });
    // The loader stays on after a success, because a walk may have more requests to send; whoever
    // ends the work hides it. The failure paths hide it here.
    if (answer->ok) {
        *ok = true;
        co_return;
    }
    if (uiWindowsCD) uiWindowsCD->HideLoader();
    switch (answer->code) {
        case MAINTENANCE: ShowMaintenance(); break;
        case EXPIRED:
            ShowExpiredSession();
            if (displayedWDC) ShowWindowsConfirmationDelete();
            break;
        case FAILED:
            ShowErrorBanner();
            if (displayedWDC) ShowWindowsConfirmationDelete();
            break;
        default: break;  // the question stays open without a message
    }
}

void UIParentsSection::BeginDeleteCourse(Course cr) {
    // A course handed over without an id is replaced by the one chosen in SchoolSelection, if the
    // stored school has it.
    if (cr.courseId.empty())
        if (const Course* stored = StoredSchool::GetCourseInSchool(SchoolSelection::courseToDelete, ""))
            cr = Course(stored->courseId, stored->slug, {});
    // Kept without its students; DeleteCourse takes the slug for the final request from here, so
    // this has to be set before the walk starts.
    courseToDelete = Course(cr.courseId, cr.slug, {});
    requestRunning = true;
    StartCoroutine(DeleteCourseWalk(cr.courseId, true));
}

void UIParentsSection::BeginDeleteLevel() {
    requestRunning = true;
    StartCoroutine(DeleteLevelWalk(SchoolSelection::levelToDelete));
}

engine::Routine UIParentsSection::DeleteCourseWalk(std::string courseId, bool alone) {
    bool ok = false;
    // Pointers into this frame: GCC 12 destroys a co_await expression's temporaries twice.
    co_await DeleteCourse(&courseId, &ok);
    // As part of a larger walk the routine ends here and leaves requestRunning and the window to
    // its caller.
    if (!alone) co_return;
    requestRunning = false;
    // DeleteRequest has already shown the message and hidden the loader for the step that failed.
    if (!ok) co_return;
    if (uiWindowsCD) uiWindowsCD->HideLoader();
    if (displayedWDC) ShowWindowsConfirmationDelete();
    LogEvent("deleted_course");
}

engine::Routine UIParentsSection::DeleteCourse(const std::string* id, bool* done) {
    *done = false;
    const std::string courseId = *id;
    const Course* course = StoredSchool::GetCourseInSchool(courseId, "");
    // Index of the last student, counted down to -1: three students are deleted as 2, 1, 0. An
    // empty or missing course starts at -1, skips the loop and goes straight to the course's own
    // request.
    numRemainDelete = course ? static_cast<int>(course->children.size()) - 1 : -1;
    bool ok = false;
    while (numRemainDelete >= 0) {
        // Looked up on every round, since a pointer from before a wait may no longer hold once the
        // stored school has changed.
        course = StoredSchool::GetCourseInSchool(courseId, "");
        if (!course || course->children.empty()) break;
        const int last = static_cast<int>(course->children.size()) - 1;
        // If the list became shorter during a wait, the index is pulled back to its end: 4 with
        // three students left becomes 2.
        if (numRemainDelete > last) numRemainDelete = last;
        studentToDelete = course->children[static_cast<std::size_t>(numRemainDelete)];
        // A copy in this frame: the stored entry goes away in DeleteStudent below, and the id is
        // still needed for that call and the check after it.
        const Student st = studentToDelete;
        const Student* student = &st;
        co_await DeleteRequest(
            [student](API_School& api, AnswerPtr a) { api.DELETE_Student(*student, Done(a), Failed(a)); }, &ok);
        if (!ok) co_return;
        // ContinueChildrenDeleteFromCourse.
        LogEvent("deleted_student");
        const std::string id = std::to_string(st.childId);
        StoredSchool::DeleteStudent(id, courseId);
        // Deleting the student now playing means another has to take the place. This follows the
        // removal, so the deleted one is no longer in the course by then.
        if (id == DataManager::ZUKA_CHILD_SET_APP) ChildrenManager::SetFirstStudent();
        --numRemainDelete;
    }
    // Saved before the course's own request, so the students' removal is kept even if that request
    // fails.
    SaveSchool();
    const Course header(courseId, courseToDelete.slug, {});
    const Course* target = &header;
    co_await DeleteRequest([target](API_School& api, AnswerPtr a) { api.DELETE_Course(*target, Done(a), Failed(a)); },
                           &ok);
    if (!ok) co_return;
    // ProcessCourseDeleted.
    StoredSchool::DeletedCourse(courseId, "");
    SaveSchool();
    BuildProfilesSection(true);
    *done = true;
}

engine::Routine UIParentsSection::DeleteLevelWalk(std::string levelId) {
    const Level* level = StoredSchool::GetLevelInSchool(levelId);
    // Counts courses down as DeleteCourse does students: two courses go as 1, then 0, each with
    // its students first. The level's own request follows only when every course was accepted.
    numCourseRemainDelete = level ? static_cast<int>(level->courses.size()) - 1 : -1;
    bool ok = false;
    while (numCourseRemainDelete >= 0) {
        level = StoredSchool::GetLevelInSchool(levelId);
        if (!level || level->courses.empty()) break;
        const int last = static_cast<int>(level->courses.size()) - 1;
        if (numCourseRemainDelete > last) numCourseRemainDelete = last;
        const Course& course = level->courses[static_cast<std::size_t>(numCourseRemainDelete)];
        courseToDelete = Course(course.courseId, course.slug, {});
        // `course` refers into the stored level, which DeleteCourse changes and whose owner list
        // it re-sorts through the rebuild. The id is copied because it is needed after that wait.
        const std::string courseId = course.courseId;
        co_await DeleteCourse(&courseId, &ok);
        if (!ok) {
            // DeleteCourse never clears this flag, so each way out of the walk has to.
            requestRunning = false;
            co_return;
        }
        // ContinueCourseDeleteFromLevel.
        StoredSchool::DeletedCourse(courseId, levelId);
        --numCourseRemainDelete;
    }
    SaveSchool();
    // The rebuilds after each course re-sort the levels: look the level up again.
    level = StoredSchool::GetLevelInSchool(levelId);
    // If the level is no longer stored, the id and slug kept in levelToDelete serve for the
    // request.
    const Level header = level ? Level(level->schoolLevelId, level->slug, {})
                               : Level(levelToDelete.schoolLevelId, levelToDelete.slug, {});
    const Level* lv = &header;
    co_await DeleteRequest([lv](API_School& api, AnswerPtr a) { api.DELETE_Level(*lv, Done(a), Failed(a)); }, &ok);
    // Cleared before the outcome is tested, so a refused level delete does not leave the section
    // marked as busy.
    requestRunning = false;
    if (!ok) co_return;
    // ProcessLevelDeleted.
    StoredSchool::DeletedLevel(levelId);
    SaveSchool();
    BuildProfilesSection(true);
    if (uiWindowsCD) uiWindowsCD->HideLoader();
    if (displayedWDC) ShowWindowsConfirmationDelete();
    LogEvent("deleted_level");
}

}  // namespace vandoria
