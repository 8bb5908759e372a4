/*
 * Keeps the houses menu in step with the carousel and runs the parents' section on top of it. The
 * carousel's index picks the cloud's text and advice, while slugSwipe picks the progress shown;
 * texts come from DataManager, the child's name and progress from ChildrenManager. Update repeats
 * the cloud text after a change of language. Opening the parents' section lays out its banner,
 * selects the profile tab and fades it in; closing it restores the sorting orders and clears the
 * flags. Other windows are reached through links that may be null, so each is tested at the point
 * of use.
 */
#include "ui/houses/UIMenuHouses.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Canvas.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/DeviceInfo.h"
#include "core/view/ViewManager.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/topbar/UIMain.h"
#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(UIMenuHouses);

void UIMenuHouses::Start() {
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) {
            // The child arrives here after login or a change of child: the badge, the coins
            // and the progress files are read again.
            bar->RefreshUIMain();
            bar->SetUIModeHome();
        }
    if (DataManager::instance) {
        DataManager::instance->LogScreen("menu_houses");
        // On the kept data store, so a quick move on does not cut the request short.
        DeviceInfo::SaveDeviceInfo(*DataManager::instance);
    }
    changedLang = false;
    // Remembers the language shown now, so that Update reacts only to later changes.
    firstLang = DataManager::lang;
    ReviewHintTouch();
    RefreshTextParentArea();
    SetPercentageCurrentIntelligence();
}

// At most one hand is started. The tap hint goes first; the drag hint gets its turn only when the
// tap counter is no longer 0, its own counter is 0, and the gate window is absent or fully
// transparent. The routine runs on the hand's own component and waits 1 second before moving.
void UIMenuHouses::ReviewHintTouch() {
    if (DataManager::HINT_TOUCH_HUB_APP == 0) {
        if (handTouchHub) handTouchHub->StartCoroutine(handTouchHub->ShowHandHint(1));
    } else if (DataManager::HINT_DRAG_HUB_APP == 0 && (!parentsGateWindow || parentsGateWindow->alpha == 0.0f)) {
        if (handDragHub) handDragHub->StartCoroutine(handDragHub->ShowHandHintDrag(1));
    }
}

void UIMenuHouses::Update() {
    if (DataManager::lang != firstLang) {
        firstLang = DataManager::lang;
        changedLang = true;
    }
    // The new language's texts may not be loaded yet, so changedLang stays set over as many frames
    // as needed and the cloud is rewritten once they are ready.
    if (changedLang && DataManager::isTextAppReady) {
        changedLang = false;
        SetTextCloud(UIMenuHousesSwipe::indexSwipe);
    }
}

// Width for n letters of width l, with extra room for short texts. With l = 10, an empty text
// gives 30, 3 letters give 90, 5 give 80 and 10 give 100.
float UIMenuHouses::CloudWidth(int n, float l) {
    if (n < 4) return 3.0f * l + 2.0f * l * static_cast<float>(n);
    if (n < 8) return l * static_cast<float>(n) + 3.0f * l;
    return l * static_cast<float>(n);
}

// Counts UTF-16 units instead of bytes, so that an accented letter does not widen the cloud twice.
// It relies on wLetter and hCloud, so SetParametersCloud has to run before the size can suit the
// screen.
void UIMenuHouses::SizeCloud(const std::string& text) {
    if (rectCloud) rectCloud->SetSizeDelta({CloudWidth(static_cast<int>(Utf16::Length(text)), wLetter), hCloud});
}

void UIMenuHouses::SetTextCloud(int n) {
    // Lets the caller pass a neighbour's index without checking it: -1 becomes 9 and 10 becomes 0.
    n = HouseKeys::Wrap(n);
    const std::string& key = idI18NClouds[n];
    std::string text;
    if (key == "COMPANION") {
        // The companion's cloud shows the child's first name, which can change while the menu is
        // open; inCompanion tells RefreshNameBubbleCompanion that it may rewrite the cloud.
        text = ChildrenManager::GetFirstName();
        inCompanion = true;
    } else {
        text = DataManager::GetTextUI(key);
        inCompanion = false;
    }
    if (textCloud) textCloud->text = text;
    SizeCloud(text);
    if (textAdvices)
        textAdvices->text = key == "COMPANION" ? std::string() : DataManager::GetTextUI(idI18NTextAdvices[n]);
    SetPercentageCurrentIntelligence();
}

// The cast cuts the fraction off instead of rounding: 0.756 gives 75%, and 0.999 still gives 99%,
// so 100% appears only for a completed house.
std::string UIMenuHouses::PercentText(float completeness) {
    const float percent = completeness * 100.0f;  // in float, as the stored value is
    return std::to_string(static_cast<int>(percent)) + "%";
}

void UIMenuHouses::SetPercentageCurrentIntelligence() {
    // No house has been chosen yet, for instance on the first call from Start, so the carousel is
    // asked to settle its index and key. The slug is tested again below because it may still be
    // empty.
    if (slugSwipe.empty() && uIMenuHousesSwipe) {
        uIMenuHousesSwipe->PrepareIndexSwipe();
        uIMenuHousesSwipe->SetKeyIntelligence(UIMenuHousesSwipe::indexSwipe);
    }
    if (slugSwipe.empty() || slugSwipe == "PET" || slugSwipe == "COMPANION") {
        // Hidden through alpha, so the object stays active and the next house only has to raise it
        // again.
        if (percentageGroup) percentageGroup->alpha = 0.0f;
        return;
    }
    if (percentageGroup) {
        percentageGroup->alpha = 1.0f;
        percentageGroup->gameObject()->SetActive(true);
    }
    // Stays 0% when there is no current child, no progress data or no entry with this slug.
    std::string text = "0%";
    if (ChildrenManager::instance && ChildrenManager::CurrentChild())
        if (const IntelligenceDataChild* progress = ChildrenManager::inteCurrentZukaChild())
            for (const Intelligence& inte : progress->intelligences)
                if (inte.slug == slugSwipe) {
                    text = PercentText(inte.completeness);
                    break;
                }
    engine::Debug::Log("<menuhouse><progress> " + slugSwipe + " " + text);
    SetTextPercentege(text);
}

void UIMenuHouses::SetTextPercentege(const std::string& n) {
    if (textPercentage) textPercentage->text = n;
}

void UIMenuHouses::SetCameraPerspective() {
    if (!camera || !ViewManager::instance) return;
    switch (ViewManager::instance->GetOrientation()) {
        case ORIENTATION_SCREEN::landscape: camera->orthographic = true; break;
        case ORIENTATION_SCREEN::portrait: camera->orthographic = false; break;
        // A square screen keeps whichever projection was set before.
        case ORIENTATION_SCREEN::squared: break;
    }
}

void UIMenuHouses::SetParametersCloud() {
    if (!ViewManager::instance) return;
    // Refreshes the canvas size first, since both values below are percentages of it. On a
    // landscape canvas of 1000 by 600 a letter is 18 wide and the cloud 60 high, or 45 on desktop;
    // a square screen keeps the earlier values.
    ViewManager::instance->ReviewSizeDevice();
    const float width = ViewManager::canvasWidth;
    const float height = ViewManager::canvasHeight;
    switch (ViewManager::instance->GetOrientation()) {
        case ORIENTATION_SCREEN::landscape:
            wLetter = width * 1.8f / 100.0f;
            hCloud = height * (ViewManager::IsDesktop() ? 7.5f : 10.0f) / 100.0f;
            break;
        case ORIENTATION_SCREEN::portrait:
            wLetter = width * 4.0f / 100.0f;
            hCloud = height * 7.5f / 100.0f;
            break;
        case ORIENTATION_SCREEN::squared: break;
    }
}

void UIMenuHouses::RefreshNameBubbleCompanion() {
    // On any other house the cloud holds that house's name, which must not be overwritten with the
    // child's.
    if (!inCompanion) return;
    const std::string name = ChildrenManager::GetFirstName();
    if (textCloud) textCloud->text = name;
    SizeCloud(name);
}

void UIMenuHouses::HideCloud() {
    if (rectCloud) rectCloud->gameObject()->SetActive(false);
}

void UIMenuHouses::ShowCloud() {
    if (rectCloud) rectCloud->gameObject()->SetActive(true);
}

void UIMenuHouses::RefreshTextParentArea() {
    if (textButtonParentArea)
        textButtonParentArea->text =
            DataManager::GetTextUI(DataManager::schoolMode ? "ui_school_area" : "ui_parents_area");
}

void UIMenuHouses::ShowDailyReward() {
    if (canvasDailyRewards) canvasDailyRewards->SetActive(true);
}

}  // namespace vandoria

namespace vandoria {

namespace {
// The top bar's and the menu's sorting orders once the section closes.
constexpr int TOP_BAR_SORTING_ORDER = 6;
constexpr int MENU_SORTING_ORDER = 7;
constexpr float SECTION_FADE_SECONDS = 0.3f;
}  // namespace

ParentsSectionLink* UIMenuHouses::Section() const { return LinkOf<ParentsSectionLink>(parentsSection); }

void UIMenuHouses::ShowAccessParent() {
    if (!ViewManager::instance) return;
    // Passes this menu along, so the gate knows who asked; the section itself is not opened here.
    if (auto* gate = LinkOf<ParentsGateLink>(ViewManager::instance->uIParentsAccess))
        gate->DisplayAccess(TYPE_ACCESS::PARENT_SECTION, this);
}

// Opens the section after 1.5 seconds in all: 1 second, then the time-limit window is hidden, then
// half a second more before the section appears.
engine::Routine UIMenuHouses::BeginShowParentSection() {
    co_await engine::Wait::Seconds(1.0f);
    if (ViewManager::instance)
        if (auto* window = LinkOf<TimeLimitWindowLink>(ViewManager::instance->uIWindowsTimeLimitAdvice))
            window->HideWindowsTimeLimit();
    co_await engine::Wait::Seconds(0.5f);
    ShowParentSection();
}

void UIMenuHouses::ShowParentSection() {
    if (DataManager::instance) DataManager::instance->LogScreen("parent_section");
    parentsAreaOpened = true;
    // Layout and tab choice come before the fade, so the section is already arranged when it
    // becomes visible.
    BuildBannerParentSection();
    SetTabProfileSelected();
    if (parentSection) {
        StartCoroutine(ViewManager::FadeInCanvasGroup(parentSection, SECTION_FADE_SECONDS));
        // Input is switched on at once, without waiting for the 0.3 s fade to end.
        parentSection->interactable = true;
        parentSection->blocksRaycasts = true;
    }
}

void UIMenuHouses::HideParentSection() {
    // While the account help is fully shown, closing takes two calls: the first hides only the
    // help and returns, the second closes the section.
    if (ParentsSectionLink* section = Section(); section && section->AccountHelpInfoShown()) {
        section->HideAccountHelpInfo();
        return;
    }
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && bar->canvasUIMain)
            bar->canvasUIMain->sortingOrder = TOP_BAR_SORTING_ORDER;
    if (canvasUIMenuHouses) canvasUIMenuHouses->sortingOrder = MENU_SORTING_ORDER;
    if (parentSection) {
        StartCoroutine(ViewManager::FadeOutCanvasGroup(parentSection, SECTION_FADE_SECONDS));
        // Input goes off at the start of the fade, so a section that is disappearing takes no more
        // touches.
        parentSection->interactable = false;
        parentSection->blocksRaycasts = false;
    }
    // Touches on houses can open worlds again, provided isOpeningTimeLimit is clear as well.
    ParentsGateFlags::isOpeningParentArea = false;
    parentsAreaOpened = false;
}

// Tab sizes follow the canvas width. At a width of 1000 a tab is 170 by 85 in landscape, 90 by
// about 45 on desktop and 300 by about 158 in portrait; a square screen keeps the previous size.
void UIMenuHouses::BuildBannerParentSection() {
    if (!ViewManager::instance) return;
    ViewManager::instance->ReviewSizeDevice();
    const float w = ViewManager::canvasWidth;
    switch (ViewManager::instance->GetOrientation()) {
        case ORIENTATION_SCREEN::landscape:
            if (ViewManager::IsDesktop()) {
                wTab = w * 9.0f / 100.0f;
                hTab = wTab / 1.98f;
            } else {
                wTab = w * 17.0f / 100.0f;
                hTab = wTab * 0.5f;
            }
            break;
        case ORIENTATION_SCREEN::portrait:
            wTab = w * 30.0f / 100.0f;
            hTab = wTab / 1.9f;
            break;
        case ORIENTATION_SCREEN::squared: break;
    }
    // Zero means not set yet: the height is taken from the first layout, 76.5 for a tab 85 high,
    // and kept afterwards, while the width follows each call.
    if (hBannerBlue == 0.0f) hBannerBlue = hTab * 0.9f;
    if (bannerBlue) bannerBlue->SetSizeDelta({w, hBannerBlue});
    const engine::Vector2 size(wTab, hTab);
    if (tabProfile) {
        tabProfile->SetSizeDelta(size);
        // Centres lie 1.1 tab widths apart, leaving a gap of a tenth: tabs 170 wide stand 187
        // apart with 17 between them.
        tabProfile->SetAnchoredPosition({-1.1f * wTab, 0.0f});
    }
    if (tabProgress) {
        tabProgress->SetSizeDelta(size);
        tabProgress->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (tabAccount) {
        tabAccount->SetSizeDelta(size);
        tabAccount->SetAnchoredPosition({1.1f * wTab, 0.0f});
    }
}

void UIMenuHouses::SelectTab(engine::RectTransform* tab, engine::Image* img) {
    for (engine::Image* other : {imgTabProgress.get(), imgTabProfile.get(), imgTabAccount.get()})
        if (other) other->color = other == img ? greenTab : transparentTab;
    // The order of these two calls matters: later siblings are drawn on top, so the line covers
    // the other tabs and the chosen tab then covers the line.
    if (lineBlueBottom) lineBlueBottom->SetAsLastSibling();
    if (tab) tab->SetAsLastSibling();
}

void UIMenuHouses::SetTabProgressSelected() {
    enableTabProgress = true;
    enableTabProfile = enableTabAccount = false;
    SelectTab(tabProgress.get(), imgTabProgress.get());
    if (ParentsSectionLink* section = Section()) section->ShowProgressSection(true);
}

// Has no check for an already selected tab, because ShowParentSection calls it on each opening and
// needs the page shown again.
void UIMenuHouses::SetTabProfileSelected() {
    enableTabProfile = true;
    enableTabProgress = enableTabAccount = false;
    SelectTab(tabProfile.get(), imgTabProfile.get());
    if (ParentsSectionLink* section = Section()) section->ShowProfilesSection(true);
}

void UIMenuHouses::SetTabAccountSelected() {
    enableTabAccount = true;
    enableTabProgress = enableTabProfile = false;
    SelectTab(tabAccount.get(), imgTabAccount.get());
    if (ParentsSectionLink* section = Section()) section->ShowAccountSection(true);
}

// A touch on the tab already selected does nothing; otherwise the page changes and the account
// help is closed with it. The other two tabs work the same way.
void UIMenuHouses::TouchTabProgress() {
    if (enableTabProgress) return;
    SetTabProgressSelected();
    if (ParentsSectionLink* section = Section()) section->HideAccountHelpInfo();
}

void UIMenuHouses::TouchTabProfile() {
    if (enableTabProfile) return;
    SetTabProfileSelected();
    if (ParentsSectionLink* section = Section()) section->HideAccountHelpInfo();
}

void UIMenuHouses::TouchTabAccount() {
    if (enableTabAccount) return;
    SetTabAccountSelected();
    if (ParentsSectionLink* section = Section()) section->HideAccountHelpInfo();
}

void UIMenuHouses::PlayWrongAnim() {
    // This is a bool parameter and not a trigger, so it stays true until something sets it back.
    if (animWindowsAccess) animWindowsAccess->SetBool("touch_incorrect", true);
}

}  // namespace vandoria
