/*
 * Turns the canvas size and orientation into sizes and positions for the parents' section, then
 * switches its tabs and runs the deletion dialog. PrepareParentsSection drives the layout: the
 * shared metrics come first, since hHeader and spaceHeaderTitle feed the banner, help button and
 * progress row calculations. Tab switching goes through EnableOne and the dialog through
 * ShowWindows. The dialog's wording and the action behind its yes button both follow the static
 * modeDelete, so that and the matching record or index have to be set before it opens.
 */
#include "parents/section/UIParentsSection.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "parents/school/UIWindowsControlCourseLevel.h"
#include "parents/section/SectionMetrics.h"
#include "parents/section/UIWindowsConfirmationDelete.h"
#include "parents/widgets/UIHouseBarProgress.h"
#include "ui/houses/UIMenuHouses.h"

namespace vandoria {

ENGINE_COPYABLE(UIParentsSection);

using engine::Vector2;

using section::H;
using section::Orientation;
using section::Review;
using section::W;

// ---- Preparing ------------------------------------------------------------------------------

void UIParentsSection::PrepareParentsSection() {
    // Must come before the builders: BuildProgressSection places its rows from spaceHeaderTitle,
    // which is still 0 until the header metrics have been worked out.
    SetGeneralUIParameters();
    if (uIMenuHouses) uIMenuHouses->BuildBannerParentSection();
    BuildProfilesSection(false);
    BuildProgressSection();
    BuildAccountSection();
}

void UIParentsSection::SetGeneralUIParameters() {
    Review();
    // Set before any size below is computed, because the width percentages of headers, banners and
    // windows depend on it. Without a ViewManager the layout falls back to the phone values.
    isTablet = ViewManager::instance && ViewManager::instance->IsTablet();
    // Null entries are passed on too, so the shared metrics get computed even when no header is
    // wired.
    for (engine::RectTransform* header :
         {headerProgress.get(), headerProfiles.get(), headerAccount.get(), headerAccountHelpInfo.get()})
        SetHeaderSizes(header);
    SetButtonsHelpsSize();
    SetBannerButtonsSizes();
    SetSizeUIWindowsAddProfile();
    SetSizeUIWindowsConfirmation();
    SetSizeUIWindowsConfirmationEliminateAccount();
    if (uIWindowsControlCourseLevel) uIWindowsControlCourseLevel->SetSizeUI();
}

void UIParentsSection::SetHeaderSizes(engine::RectTransform* header) {
    // A width of 0 means the metrics are not computed yet; later calls reuse the stored numbers.
    // With a canvas height of 1000 and no notch, hHeader is 50, y is -50 and spaceHeaderTitle is
    // -150. A notch pushes both positions further down by its height.
    if (wHeader == 0.0f) {
        wHeader = W() * (isTablet ? 50.0f : 70.0f) / 100.0f;
        hHeader = H() * 5.0f / 100.0f;
        float y = -hHeader;
        if (ViewManager::HaveANotch() && ViewManager::instance) y -= ViewManager::instance->GetSpaceNotch();
        spaceHeaderTitle = y - 2.0f * hHeader;
    }
    if (!header) return;
    header->SetSizeDelta({wHeader, hHeader});
    // Adding the two header heights back undoes the subtraction above and gives the header's own
    // y: -150 + 100 = -50 in that example. spaceHeaderTitle itself marks where content starts, two
    // header heights lower.
    header->SetAnchoredPosition({0.0f, spaceHeaderTitle + 2.0f * hHeader});
}

void UIParentsSection::SetButtonsHelpsSize() {
    for (auto& button : buttonsHelps)
        if (button) {
            button->SetSizeDelta({hHeader, hHeader});
            // Same y as the headers, so button and title share a line. The negative x shifts the
            // button left of its anchor by 40% of its side: 20 for a side of 50.
            button->SetAnchoredPosition({-hHeader / 2.5f, spaceHeaderTitle + 2.0f * hHeader});
        }
}

void UIParentsSection::SetBannerButtonsSizes() {
    switch (Orientation()) {
        case ORIENTATION_SCREEN::landscape:
            wBanner = W() * 16.0f / 100.0f;
            hBanner = 1.2f * hHeader;
            break;
        case ORIENTATION_SCREEN::portrait:
            wBanner = W() * (isTablet ? 40.0f : 60.0f) / 100.0f;
            hBanner = 1.5f * hHeader;
            break;
        // A squared canvas leaves the banners at the size they already have, since the loop below
        // is skipped.
        case ORIENTATION_SCREEN::squared: return;
    }
    for (auto& banner : bannersButtons)
        if (banner) banner->SetSizeDelta({wBanner, hBanner});
}

// In squared orientation the last width is kept and the height is derived from it again. On a
// landscape canvas 1000 wide the form is 250 by 412.5.
void UIParentsSection::SetSizeUIWindowsAddProfile() {
    switch (Orientation()) {
        case ORIENTATION_SCREEN::landscape: wWindowsAP = W() * 25.0f / 100.0f; break;
        case ORIENTATION_SCREEN::portrait: wWindowsAP = W() * (isTablet ? 60.0f : 80.0f) / 100.0f; break;
        case ORIENTATION_SCREEN::squared: break;
    }
    hWindowsAP = wWindowsAP * 1.65f;
    if (windowsAddChild) windowsAddChild->SetSizeDelta({wWindowsAP, hWindowsAP});
    // Laying out the form also empties it, so running the layout while someone is filling it in
    // discards the entries.
    CleanWindowsInfoChild();
}

void UIParentsSection::SetSizeUIWindowsConfirmation() {
    switch (Orientation()) {
        case ORIENTATION_SCREEN::landscape: wWindows = W() * 26.0f / 100.0f; break;
        case ORIENTATION_SCREEN::portrait: wWindows = W() * (isTablet ? 60.0f : 80.0f) / 100.0f; break;
        case ORIENTATION_SCREEN::squared: break;
    }
    // Both confirmation windows share this 1.3 to 1 shape: a landscape canvas 1000 wide gives 260
    // by 200.
    hWindows = wWindows / 1.3f;
    for (engine::RectTransform* window : {windowsDeleteChild.get(), windowsConfirmationLogout.get()})
        if (window) window->SetSizeDelta({wWindows, hWindows});
}

void UIParentsSection::SetSizeUIWindowsConfirmationEliminateAccount() {
    // Orientation plays no part here, unlike in the other windows: a phone canvas 1000 wide gives
    // 800 by 920 either way up.
    const float w = W() * (isTablet ? 60.0f : 80.0f) / 100.0f;
    if (windowsConfirmationEliminate) windowsConfirmationEliminate->SetSizeDelta({w, w * 1.15f});
}

// ---- Progress -------------------------------------------------------------------------------

void UIParentsSection::BuildProgressSection() {
    Review();
    const ORIENTATION_SCREEN o = Orientation();
    // Squared keeps the previous row metrics. The rows below are still resized with them, but
    // their positions are left alone.
    if (o != ORIENTATION_SCREEN::squared) {
        wRow = W() * (o == ORIENTATION_SCREEN::landscape ? 32.0f : 85.0f) / 100.0f;
        hRow = wRow / 2.0f;
        space = hRow * 15.0f / 100.0f;
    }
    const int n = static_cast<int>(rectRows.size());
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* row = rectRows[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        row->SetSizeDelta({wRow, hRow});
        if (o == ORIENTATION_SCREEN::landscape) {
            // Landscape is a grid of two columns and two lines, and rows from the fifth on share
            // the last cell. With a width of 1000 and spaceHeaderTitle at -150, wRow is 320, hRow
            // 160 and space 24, so cell 3 lands at x 160 and y -195 - 184 = -379.
            const int cell = i < 4 ? i : 3;
            const float x = (cell % 2 == 0 ? -1.0f : 1.0f) * wRow / 2.0f;
            const float y = 1.3f * spaceHeaderTitle - static_cast<float>(cell / 2) * (hRow + space);
            row->SetAnchoredPosition({x, y});
        } else if (o == ORIENTATION_SCREEN::portrait) {
            // Portrait stacks the rows in one column, a row height plus gap apart: at a width of
            // 1000 that step is 425 + 63.75 = 488.75.
            row->SetAnchoredPosition({0.0f, spaceHeaderTitle - static_cast<float>(i) * (hRow + space)});
        }
    }
    // spaceHeaderTitle is negative, so subtracting it adds the room above the first row. The
    // height counts n stacked rows in both orientations: four rows with a step of 184 and a title
    // space of -150 give 886.
    if (contentScrollProgress)
        contentScrollProgress->SetSizeDelta({W(), static_cast<float>(n) * (hRow + space) - spaceHeaderTitle});
    // Rewinds the profiles and account scrolls as well as this one.
    ResetPositionContentScrolls();
    RefreshDataInProgressView();
    if (DataManager::schoolMode) ChildrenManager::CalculateSchoolIntelligence();
}

std::string UIParentsSection::ProgressTitle(LANGUAGE lang, const std::string& firstName, const std::string& t,
                                            const std::string& current) {
    switch (lang) {
        // Nothing is put between name and text here, so any separator has to be part of t: "Ana"
        // and "'s progress" give "Ana's progress". The other languages insert a space themselves.
        case LANGUAGE::EN: return firstName + t;
        case LANGUAGE::ES:
        case LANGUAGE::PT: return t + " " + firstName;
        case LANGUAGE::AR: return firstName + " " + t;
        case LANGUAGE::_null: break;
    }
    return current;
}

void UIParentsSection::RefreshDataInProgressView() {
    if (!textTitleProgress) return;
    if (DataManager::schoolMode) {
        textTitleProgress->text = DataManager::GetTextUI("ui_school_progress_title");
        return;
    }
    const ZukaChild* child = ChildrenManager::CurrentChild();
    // With no current child the name is empty and the title is built from the text alone.
    const std::string first = child ? child->GetFirtsName() : std::string();
    textTitleProgress->text = ProgressTitle(DataManager::lang, first, DataManager::GetTextUI("ui_part_progress_title"),
                                            textTitleProgress->text);
}

void UIParentsSection::ResetHousesProgressBars() {
    for (auto& bar : housesBarProgress)
        if (bar) bar->ResetProgressBar();
}

// ---- Switching --------------------------------------------------------------------------------

void UIParentsSection::EnableCanvasGroup(engine::CanvasGroup* cg, bool show) {
    ViewManager::ActiveCanvasGroup(cg, show);
}

// Passes over all three sections so that at most one stays visible. With show false the three are
// hidden, whichever one was named, so a ShowXSection(false) call blanks the whole area.
void UIParentsSection::EnableOne(engine::CanvasGroup* shown, bool show) {
    for (engine::CanvasGroup* cg :
         {canvasProgressSection.get(), canvasProfilesSection.get(), canvasAccountSection.get()})
        EnableCanvasGroup(cg, cg == shown ? show : false);
}

void UIParentsSection::ShowProgressSection(bool show) {
    EnableOne(canvasProgressSection.get(), show);
    if (!show) return;
    if (DataManager::instance) DataManager::instance->LogScreen("parent_section_progress");
    // Done on showing, not on hiding, so the bars start from their reset state at each visit to
    // the tab.
    ResetHousesProgressBars();
}

void UIParentsSection::ShowProfilesSection(bool show) {
    EnableOne(canvasProfilesSection.get(), show);
    if (show && DataManager::instance) DataManager::instance->LogScreen("parent_section_profiles");
}

void UIParentsSection::ShowAccountSection(bool show) {
    EnableOne(canvasAccountSection.get(), show);
    if (show && DataManager::instance) DataManager::instance->LogScreen("parent_section_account");
}

void UIParentsSection::ShowAccountHelpInfo() {
    // Works as a toggle on the exact alpha: 0 opens the panel, 1 closes it. At a value in between
    // neither branch acts, because HideAccountHelpInfo also checks for exactly 1.
    if (canvasAccountHelpInfo && canvasAccountHelpInfo->alpha == 0.0f) {
        EnableCanvasGroup(canvasAccountHelpInfo.get(), true);
        if (DataManager::instance) DataManager::instance->LogScreen("parent_section_help_info");
        return;
    }
    HideAccountHelpInfo();
}

void UIParentsSection::HideAccountHelpInfo() {
    if (AccountHelpInfoShown()) EnableCanvasGroup(canvasAccountHelpInfo.get(), false);
}

bool UIParentsSection::AccountHelpInfoShown() const {
    return canvasAccountHelpInfo && canvasAccountHelpInfo->alpha == 1.0f;
}

void UIParentsSection::ShowWindows(engine::Ref<engine::CanvasGroup> cg, bool show, float seconds) {
    if (!cg) return;
    if (show)
        StartCoroutine(ViewManager::FadeInCanvasGroup(cg, seconds));
    else
        StartCoroutine(ViewManager::FadeOutCanvasGroup(cg, seconds));
    // Input is switched here at the call, without waiting for the fade to end, so a window on its
    // way out is told to stop taking touches while it is still partly visible.
    cg->blocksRaycasts = show;
    cg->interactable = show;
}

void UIParentsSection::ResetPositionContentScrolls() {
    for (engine::RectTransform* content :
         {contentScrollProgress.get(), contentScrollProfiles.get(), contentScrollAccount.get()})
        if (content) content->SetAnchoredPosition({0.0f, 0.0f});
}

// ---- Deletion confirmation ----------------------------------------------------------------------

void UIParentsSection::ShowWindowsConfirmationDelete() {
    // The question is written before the fade starts, so the window does not appear with the text
    // of an earlier deletion. It is rewritten on closing too, as this is one toggle for both
    // directions.
    ReviewTextDeletedWindows();
    ShowWindows(canvasGroupContainerDeleteChild, !displayedWDC, 0.5f);
    displayedWDC = !displayedWDC;
}

void UIParentsSection::ReviewTextDeletedWindows() {
    std::string text;
    switch (modeDelete) {
        case ModeDelete::CHILD: text = DataManager::GetTextUI("ui_confirmation_delete_child"); break;
        case ModeDelete::STUDENT:
            text = DataManager::GetTextUI("ui_confirmation_delete_child_2") + "\n" + studentOld.name + "?";
            break;
        // The school's level and course deletions fill these with their item.
        case ModeDelete::LEVEL:
            text = DataManager::GetTextUI("ui_confirmation_delete_level_2") + "\n" + levelToDelete.slug + "?";
            break;
        case ModeDelete::COURSE:
            text = DataManager::GetTextUI("ui_confirmation_delete_course_2") + "\n" + courseToDelete.slug + "?";
            break;
        // Returns without touching the label, which keeps its previous text.
        default: engine::Debug::LogError("modeDeleted not set"); return;
    }
    if (textDeleteDesc) textDeleteDesc->text = text;
}

void UIParentsSection::DeletedObject() {
    // Ignores repeated taps on yes while an account change is in flight; otherwise the same
    // deletion could be sent twice.
    if (requestRunning) return;
    if (uiWindowsCD) uiWindowsCD->ShowLoader();
    switch (modeDelete) {
        case ModeDelete::CHILD: {
            if (DataManager::instance) DataManager::instance->LogEvent("parent_section", "action", "eliminate_child");
            // The conditional mixes a stored list with a temporary, so its result is a copy of the
            // list; the const reference keeps that copy alive to the end of this block. Without a
            // DataManager the list is empty and the range check below fails.
            const auto& children =
                DataManager::instance ? DataManager::instance->zukaUser.parent.children : std::vector<ZukaChild>{};
            // fieldButtonTouch is a position in the children list, not an id, hence the bounds
            // check and the lookup: position 1 in a list with ids 7 and 9 sends "9".
            if (fieldButtonTouch >= 0 && fieldButtonTouch < static_cast<int>(children.size()))
                CallDeletedChild(std::to_string(children[static_cast<std::size_t>(fieldButtonTouch)].childId));
            break;
        }
        case ModeDelete::STUDENT:
            if (DataManager::instance)
                DataManager::instance->LogEvent("teachers_section", "action", "eliminate_student");
            // Uses the same studentOld whose name the question showed, so it must not change
            // between the question and the yes.
            CallDeleteStudent(studentOld, false);
            break;
        case ModeDelete::LEVEL: BeginDeleteLevel(); break;
        case ModeDelete::COURSE: BeginDeleteCourse(Course{}); break;
        default: engine::Debug::LogError("modeDeleted not set");
    }
}

}  // namespace vandoria
