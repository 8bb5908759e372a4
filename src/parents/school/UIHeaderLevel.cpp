/*
 * Runs a level row, which folds and unfolds its courses and gives a director its icons on hover.
 * Two flags steer a touch: selected says that the level is the chosen one, open that its courses
 * are shown, and a selected level can be closed. The chosen id is also kept as text in the shared
 * selection and in the section, and the hover handlers compare against the shared one.
 */
#include "parents/school/UIHeaderLevel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "parents/school/SchoolSelection.h"
#include "parents/school/UIHeaderCourse.h"
#include "parents/school/UIWindowsControlCourseLevel.h"
#include "parents/section/UIParentsSection.h"

namespace vandoria {

ENGINE_COPYABLE(UIHeaderLevel);
ENGINE_COPYABLE(UIHeaderAddLevel);

namespace {
void Active(const engine::Ref<engine::Image>& image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}
}  // namespace

void UIHeaderLevel::SetSelected() {
    const std::string id = std::to_string(levelInfo.schoolLevelId);
    SchoolSelection::levelSelected = id;
    UIParentsSection::levelOpened = id;
    selected = true;
    open = true;
    if (banner) banner->color = blueSelected;
    if (textName) textName->color = engine::Color::white();
}

// Clears both flags and the colours but leaves the course rows and the arrow as they are; putting
// those away takes HideCourses.
void UIHeaderLevel::SetUnselected() {
    selected = false;
    open = false;
    if (banner) banner->color = blueUnselected;
    if (textName) textName->color = blueSelected;
}

void UIHeaderLevel::ShowCourses() {
    for (auto& course : bannersCourses)
        if (course) course->gameObject()->SetActive(true);
    open = true;
    Active(arrowOpen, true);
    // The pointer is usually still on the row just touched, with its icons showing. Once the level
    // is selected OnExit skips it, so the icons would stay if they were not hidden here.
    ShowIcons(false);
    // Comes after the rows are switched, so that the content is measured with the new set of
    // visible courses.
    if (uIParentsSection) uIParentsSection->ResizeContentScrollHierarchyLevelsCourses();
}

void UIHeaderLevel::HideCourses() {
    for (auto& course : bannersCourses)
        if (course) course->gameObject()->SetActive(false);
    open = false;
    Active(arrowOpen, false);
    if (uIParentsSection) uIParentsSection->ResizeContentScrollHierarchyLevelsCourses();
}

void UIHeaderLevel::OnTouch() {
    // A first touch selects and opens, a second closes but keeps the level selected, and a third
    // opens it again. A row that is open without being selected is left as it is, and only the
    // section's reset below runs.
    if (selected) {
        if (open) {
            HideCourses();
        } else {
            SetSelected();
            ShowCourses();
        }
    } else if (!open) {
        SetSelected();
        ShowCourses();
    }
    if (uIParentsSection) uIParentsSection->ResetStatusLevels();
}

void UIHeaderLevel::ShowIcons(bool show) {
    Active(trashDelete, show);
    Active(pencilEdit, show);
}

void UIHeaderLevel::OnOver() {
    // The selected level never gets its icons on hover. The id is turned into text because the
    // selection stores it that way.
    if (SchoolSelection::IsDirector() && std::to_string(levelInfo.schoolLevelId) != SchoolSelection::levelSelected)
        ShowIcons(true);
}

void UIHeaderLevel::OnExit() {
    if (SchoolSelection::IsDirector() && std::to_string(levelInfo.schoolLevelId) != SchoolSelection::levelSelected)
        ShowIcons(false);
}

void UIHeaderLevel::OnTouchEditLevel() {
    UIParentsSection* s = uIParentsSection.get();
    if (!s) return;
    s->levelToEdit = levelInfo;
    UIParentsSection::modeEdit = UIParentsSection::ModeEdit::LEVEL;
    if (s->uIWindowsControlCourseLevel) s->uIWindowsControlCourseLevel->SetModeEditLevel(levelInfo);
    s->ShowWindowsInfoCourseLevel();
}

void UIHeaderLevel::OnTouchDeletedLevel() {
    UIParentsSection* s = uIParentsSection.get();
    if (!s) return;
    // The id and the record are both stored before the confirmation is shown, and the mode tells
    // it that a level is meant and not a course.
    SchoolSelection::levelToDelete = std::to_string(levelInfo.schoolLevelId);
    s->levelToDelete = levelInfo;
    UIParentsSection::modeDelete = UIParentsSection::ModeDelete::LEVEL;
    s->ShowWindowsConfirmationDelete();
}

// ---- The add row --------------------------------------------------------------------------------

void UIHeaderAddLevel::OnTouchAddLevel() {
    UIParentsSection* s = uIParentsSection.get();
    if (!s) return;
    // The mode is set first, so the window is already prepared for a new level when it appears.
    if (s->uIWindowsControlCourseLevel) s->uIWindowsControlCourseLevel->SetModeAddLevel();
    s->ShowWindowsInfoCourseLevel();
}

void UIHeaderAddLevel::OnOverAddLevel() {
    if (textName) textName->color = blueSelected;
    if (banner) banner->color = blueSelected;
}

void UIHeaderAddLevel::OnExitAddLevel() {
    if (banner) banner->color = greyColor;
}

}  // namespace vandoria
