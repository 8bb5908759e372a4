/*
 * Drives one student's card through three looks: grey when idle, blue under the pointer and green
 * when chosen. The checkmark object doubles as the state, since Selected() reads whether it is
 * active, and SchoolSelection::lastCardSelected, shared by the cards, lets a newly chosen card
 * reset the one before. A touch stores the choice, then refreshes the current child and the views
 * that show it.
 */
#include "parents/school/UIStudentCardProfile.h"

#include "engine/scene/ObjectCopy.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "parents/school/SchoolSelection.h"
#include "parents/school/UIProfileAvatarSelected.h"
#include "parents/section/UIParentsSection.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(UIStudentCardProfile);

namespace {
void Active(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
}  // namespace

void UIStudentCardProfile::SetUnselected() {
    if (border) border->color = colorGrey;
    Active(checkmark, false);
    Active(barButtons, false);
}

void UIStudentCardProfile::SetSelected() {
    if (border) border->color = colorGreen;
    Active(checkmark, true);
    if (imageCheckmark) imageCheckmark->color = colorGreen;
    // On a touch screen the pointer leaves at each release, so the chosen card keeps its
    // "see" button where a finger can reach it.
    Active(barButtons, true);
    // The earlier card is reset before the shared reference moves on to this one. Choosing the
    // same card twice skips the reset, which would otherwise undo the lines above.
    UIStudentCardProfile* last = SchoolSelection::lastCardSelected.get();
    if (last && last != this) last->SetUnselected();
    SchoolSelection::lastCardSelected = this;
}

void UIStudentCardProfile::OnOver() {
    if (border) border->color = colorBlue;
    if (Selected() && imageCheckmark) imageCheckmark->color = colorBlue;
    Active(barButtons, true);
}

void UIStudentCardProfile::OnExit() {
    if (Selected()) {
        if (imageCheckmark) imageCheckmark->color = colorGreen;
        if (border) border->color = colorGreen;
        return;
    }
    if (border) border->color = colorGrey;
    Active(barButtons, false);
}

void UIStudentCardProfile::OnTouchChoose() {
    // The three ids are written before the refreshes below, and currentStudent() is read only
    // after RefreshCurrentChild, so the header does not show the student chosen before.
    DataManager::SetZukaChildSet(std::to_string(student.childId));
    DataManager::SetSchoolLevelSet(levelId);
    DataManager::SetSchoolCourseSet(courseId);
    SetSelected();
    if (UIParentsSection* s = uIParentsSection.get()) {
        s->ResetStatusLevels();
        s->ResetStatusCourses();
    }
    ChildrenManager::RefreshCurrentChild();
    if (UIParentsSection* s = uIParentsSection.get(); s && s->profileAvatarSelected)
        s->profileAvatarSelected->SetInfoCurrentStudent(ChildrenManager::currentStudent());
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) bar->RefreshUIMain();
}

void UIStudentCardProfile::OnTouchSee() {
    UIParentsSection* s = uIParentsSection.get();
    if (!s) return;
    s->OpenWindowsInfoProfileModeSHOW(student);
    s->studentToDelete = student;
    UIParentsSection::modeDelete = UIParentsSection::ModeDelete::STUDENT;
}

}  // namespace vandoria
