/*
 * Runs a course row: its colours, its touch and the icons a director gets on hover. A touch
 * records the choice in the shared selection and in the section's static state, then has the
 * section reset the rows and build the cards. Edit, delete and add only prepare the section or its
 * window and then show it, so no course is changed here.
 */
#include "parents/school/UIHeaderCourse.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "parents/school/SchoolSelection.h"
#include "parents/school/UIHeaderLevel.h"
#include "parents/school/UIWindowsControlCourseLevel.h"
#include "parents/section/UIParentsSection.h"

namespace vandoria {

ENGINE_COPYABLE(UIHeaderCourse);
ENGINE_COPYABLE(UIHeaderAddCourse);

namespace {
void Active(const engine::Ref<engine::Image>& image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}
void Tint(const engine::Ref<engine::Image>& image, engine::Color c) {
    if (image) image->color = c;
}
}  // namespace

void UIHeaderCourse::SetSelected() {
    SchoolSelection::courseSelected = courseInfo.courseId;
    UIParentsSection::courseOpened = courseInfo.courseId;
    Tint(banner, greenSelected);
    Tint(arrow, greenSelected);
    if (textName) textName->color = engine::Color::white();
    Tint(trashDelete, engine::Color::white());
    Tint(pencilEdit, engine::Color::white());
}

void UIHeaderCourse::SetUnselected() {
    Tint(banner, greenUnselected);
    Tint(arrow, greenUnselected);
    if (textName) textName->color = greenSelected;
    Tint(trashDelete, greenSelected);
    Tint(pencilEdit, greenSelected);
}

// The shared ids are written before the resets and the card build, so those run with the new
// choice in place. Without a section the choice is still recorded, but no cards are built.
void UIHeaderCourse::OnTouch() {
    SchoolSelection::courseCurrentOpen = courseInfo.courseId;
    SetSelected();
    // A row without an owner gives an empty level id, which also replaces the level selected
    // before.
    const std::string levelId = levelOwner ? std::to_string(levelOwner->levelInfo.schoolLevelId) : std::string();
    SchoolSelection::levelSelected = levelId;
    UIParentsSection* s = uIParentsSection.get();
    if (!s) return;
    s->ResetStatusLevels();
    s->ResetStatusCourses();
    if (UIParentsSection::buildCardsByName)
        s->BuildByNames(levelId, courseInfo.courseId);
    else
        s->BuildByAges(levelId, courseInfo.courseId);
}

void UIHeaderCourse::OnOver() {
    if (!SchoolSelection::IsDirector()) return;
    Active(trashDelete, true);
    Active(pencilEdit, true);
}

void UIHeaderCourse::OnExit() {
    if (!SchoolSelection::IsDirector()) return;
    Active(trashDelete, false);
    Active(pencilEdit, false);
}

void UIHeaderCourse::OnTouchEditCourse() {
    UIParentsSection* s = uIParentsSection.get();
    if (!s) return;
    // The section gets its own record of the course and the edit mode before the window opens. A
    // missing owner is passed to the window as level 0.
    s->courseToEdit = courseInfo;
    UIParentsSection::modeEdit = UIParentsSection::ModeEdit::COURSE;
    if (s->uIWindowsControlCourseLevel)
        s->uIWindowsControlCourseLevel->SetModeEditCourse(courseInfo,
                                                          levelOwner ? levelOwner->levelInfo.schoolLevelId : 0);
    s->ShowWindowsInfoCourseLevel();
}

void UIHeaderCourse::OnTouchDeletedCourse() {
    UIParentsSection* s = uIParentsSection.get();
    if (!s) return;
    // The course is noted both as an id in the shared selection and as a record in the section,
    // and the confirmation is asked for only after that.
    SchoolSelection::courseToDelete = courseInfo.courseId;
    s->courseToDelete = courseInfo;
    UIParentsSection::modeDelete = UIParentsSection::ModeDelete::COURSE;
    s->ShowWindowsConfirmationDelete();
}

// ---- The add row --------------------------------------------------------------------------------

void UIHeaderAddCourse::OnTouchAddCourse() {
    UIParentsSection* s = uIParentsSection.get();
    // Unlike an edit, adding needs the owner, because the new course has to belong to a level, so
    // without one the touch does nothing.
    if (!s || !levelOwner) return;
    if (s->uIWindowsControlCourseLevel) s->uIWindowsControlCourseLevel->SetModeAddCourse(levelOwner->levelInfo);
    s->ShowWindowsInfoCourseLevel();
}

void UIHeaderAddCourse::OnOverAddCourse() {
    if (textName) textName->color = greenSelected;
    Tint(banner, greenSelected);
}

void UIHeaderAddCourse::OnExitAddCourse() { Tint(banner, greyColor); }

}  // namespace vandoria
