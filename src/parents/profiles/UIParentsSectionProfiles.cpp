// The parents' section's child profiles and profile form (operations of UIParentsSection).
#include <algorithm>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/endpoints/API_Child.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"
#include "parents/school/SchoolSelection.h"
#include "parents/section/SectionMetrics.h"
#include "parents/section/UIParentsSection.h"
#include "parents/section/UIWindowsConfirmationDelete.h"
#include "parents/widgets/UIChildAvatarFace.h"
#include "parents/widgets/UIChildProfileField.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/helpers/UIAgeOption.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIColorOption.h"
#include "ui/helpers/UIGoalIntelligenceOption.h"
#include "ui/helpers/UIInputField.h"
#include "ui/topbar/UIMain.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(UIWindowsConfirmationDelete);

using section::Orientation;
using section::Review;
using section::W;

namespace {
// Answers of the child requests that the routines below handle themselves. Other codes go to
// ViewManager::ShowWindowForResult.
constexpr int OK = 1;
constexpr int FAILED = 0;

// Points into the live user data, not at a copy, and is null without a DataManager. Adding or
// erasing a child invalidates references to the elements, so take them afresh afterwards.
std::vector<ZukaChild>* Children() {
    return DataManager::instance ? &DataManager::instance->zukaUser.parent.children : nullptr;
}
// Null when the view service is gone or its banner is of another type, so callers test the result.
UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}
void RefreshTopBar() {
    if (!ViewManager::instance) return;
    if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) bar->RefreshUIMain();
}
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
void LogEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (DataManager::instance) DataManager::instance->LogEvent(category, action, label);
}
}  // namespace

// ---- The child fields ---------------------------------------------------------------------------

void UIParentsSection::DestroyCurrentProfiles() {
    // The game objects go first, while the list still reaches them. Clearing the list then lets
    // RefreshDataInProfileView append from index 0 again.
    for (auto& field : profiles)
        if (field) engine::Destroy(field->gameObject());
    profiles.clear();
}

// Makes one field for each stored child, from the top down, and appends it to `profiles`. It does
// not clear old fields: call DestroyCurrentProfiles first, or they stay on screen and the indices
// stop matching the children. SizeProfileFields must have set the sizes by then.
void UIParentsSection::RefreshDataInProfileView() {
    initialPosYProfiles = spaceHeaderTitle;
    std::vector<ZukaChild>* children = Children();
    const int n = children ? static_cast<int>(children->size()) : 0;
    numChildren = n;
    // The height is n fields and the n - 1 gaps between them, less three header spaces. With 3
    // children, fields of 90 and gaps of 20, that is 270 + 40 = 310 before the header part.
    if (contentScrollProfiles)
        contentScrollProfiles->SetSizeDelta({W(), static_cast<float>(n) * hChildField +
                                                      static_cast<float>(n - 1) * spaceProfiles -
                                                      3.0f * spaceHeaderTitle});
    // Stays 0 when there is no current child or its id is not found, so the first field is then
    // the one marked.
    int playing = 0;
    if (const ZukaChild* current = ChildrenManager::CurrentChild())
        playing = ChildrenManager::GetPositionZukaChildById(std::to_string(current->childId)).value_or(0);
    for (int i = 0; i < n && prefabChildProfileField; ++i) {
        const ZukaChild& child = (*children)[static_cast<std::size_t>(i)];
        UIChildProfileField* field = prefabChildProfileField(contentScrollProfiles.get());
        if (!field) continue;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(field->transform())) {
            rt->SetSizeDelta({wChildField, hChildField});
            rt->SetAnchoredPosition({0.0f, initialPosYProfiles});
        }
        // The field gets its way back to this section and its child's index in the stored list.
        field->parentsSection = this;
        field->numProfile = i;
        if (field->textName) field->textName->text = field->GetNameShortInputField(child.name);
        if (field->avatar) field->avatar->SetAvatarColorBackground(child.colorAvatar);
        profiles.emplace_back(field);
        if (i == playing) {
            field->SetActived();
            field->SetOnlyButtonEdit();
        } else {
            field->SetDisabled();
            field->SetButtonsEditEliminate();
        }
        // The next field starts one height and one gap lower: from -50, with a height of 90 and a
        // gap of 20, the fields stand at -50, -160 and -270.
        initialPosYProfiles -= hChildField + spaceProfiles;
    }
    fieldProfileSelected = playing;
    if (buttonAddProfiles) {
        // The add button goes once the limit is reached: with a limit of 4 it shows for 3 children
        // and not for 4. The position has already moved past the last field and its gap, so the
        // button stands two gaps below that field.
        buttonAddProfiles->gameObject()->SetActive(n < DataManager::LIMIT_CHILDREN);
        buttonAddProfiles->SetAnchoredPosition({0.0f, initialPosYProfiles - spaceProfiles});
    }
}

// Moves the mark to fieldProfileSelected on the fields already built, with no rebuild. The loop is
// bound by both counts because numChildren counts stored children and `profiles` the fields really
// made.
void UIParentsSection::RefreshBorderFieldsProfiles() {
    for (int i = 0; i < numChildren && i < static_cast<int>(profiles.size()); ++i) {
        UIChildProfileField* field = profiles[static_cast<std::size_t>(i)].get();
        if (!field) continue;
        if (i == fieldProfileSelected) {
            field->SetActived();
            field->SetOnlyButtonEdit();
        } else {
            field->SetDisabled();
            field->SetButtonsEditEliminate();
        }
    }
}

// Rewrites the touched field in place from childUpdated, which PrepareNewDataChild filled from the
// form. An edit changes neither the number nor the order of children, so no rebuild is needed.
void UIParentsSection::RefreshProfileEdited() {
    if (fieldButtonTouch < 0 || fieldButtonTouch >= static_cast<int>(profiles.size())) return;
    UIChildProfileField* field = profiles[static_cast<std::size_t>(fieldButtonTouch)].get();
    if (!field) return;
    if (field->textName) field->textName->text = field->GetNameShortInputField(childUpdated.name);
    if (field->avatar) field->avatar->SetAvatarColorBackground(childUpdated.colorAvatar);
}

// Takes the width as a share of W(), then the height and gap from the width. In landscape outside
// school mode a W() of 1200 gives a width of 360, a height of 80 and a gap of 20. A squared screen
// keeps the earlier width.
void UIParentsSection::SizeProfileFields(bool school) {
    switch (Orientation()) {
        case ORIENTATION_SCREEN::landscape: wChildField = W() * (school ? 27.0f : 30.0f) / 100.0f; break;
        case ORIENTATION_SCREEN::portrait:
            wChildField = W() * (isTablet ? (school ? 65.0f : 70.0f) : 85.0f) / 100.0f;
            break;
        case ORIENTATION_SCREEN::squared: break;
    }
    hChildField = wChildField / 4.5f;
    spaceProfiles = hChildField / 4.0f;
}

// Sizes come before the fields because RefreshDataInProfileView lays them out by hChildField and
// spaceProfiles. `withOpened` matters in school mode alone, where BuildSchoolView receives it.
void UIParentsSection::BuildProfilesSection(bool withOpened) {
    Review();
    const bool school = DataManager::schoolMode;
    Show(profilesViewParent, !school);
    Show(profilesViewSchool, school);
    if (school && containerParts) containerParts->gameObject()->SetActive(true);
    SizeProfileFields(school);
    if (school)
        SetSizeContainer();
    else
        ResetPositionContentScrolls();
    DestroyCurrentProfiles();
    RefreshDataInProfileView();
    if (school) BuildSchoolView(withOpened);
}

// ---- The form -----------------------------------------------------------------------------------

std::vector<UIAgeOption*> UIParentsSection::AgeOptions() {
    // Leaves out empty references, so callers can loop without a null test. The pointers are
    // borrowed; the options still belong to the scene.
    std::vector<UIAgeOption*> out;
    for (auto& option : ageOptions)
        if (option) out.push_back(option.get());
    return out;
}

// A toggle driven by windowsInfoChildDisplay. Set modeInfoChild before calling it to open, since
// the title and button text follow the mode. Closing also empties the form, so values meant for an
// edit must be filled in while it is closed, just before opening, as
// OpenWindowsInfoProfileModeEDIT does.
void UIParentsSection::ShowWindowsInfoProfile() {
    if (windowsInfoChildDisplay) {
        ShowWindows(canvasGroupContainerAddChild, false, 0.3f);
        windowsInfoChildDisplay = false;
        CleanWindowsInfoChild();
    } else {
        ReviewTextsWindowsProfile();
        ShowWindows(canvasGroupContainerAddChild, true, 0.5f);
        windowsInfoChildDisplay = true;
    }
    if (contentScrollGoals) {
        contentScrollGoals->gameObject()->SetActive(false);
        contentScrollGoals->gameObject()->SetActive(true);
    }
}

void UIParentsSection::ReviewTextsWindowsProfile() {
    switch (modeInfoChild) {
        case ModeInfoChild::ADD:
            if (textTitleInfoProfile) textTitleInfoProfile->text = DataManager::GetTextUI("ui_add_new_profile");
            if (textButtonInfoProfile) textButtonInfoProfile->text = DataManager::GetTextUI("ui_add");
            break;
        case ModeInfoChild::EDIT:
            if (textTitleInfoProfile) textTitleInfoProfile->text = DataManager::GetTextUI("ui_edit_profile");
            if (textButtonInfoProfile) textButtonInfoProfile->text = DataManager::GetTextUI("ui_save");
            break;
        case ModeInfoChild::SHOW:
            // The button text is left as it was, because showing a profile sends nothing.
            if (textTitleInfoProfile) textTitleInfoProfile->text = DataManager::GetTextUI("ui_profile");
            break;
    }
}

// ReadyNewInfoChild comes last because it reads the flags that the resets change. With the name
// emptied, it switches the continue button off.
void UIParentsSection::CleanWindowsInfoChild() {
    ResetNameWindowsAddChidl();
    ResetAgeOptions();
    ResetGoalsOptions();
    ResetColorOptions(false);
    ResetPositionContentScrollsAddChild();
    ReadyNewInfoChild();
}

void UIParentsSection::ResetNameWindowsAddChidl() {
    if (!inputFieldName) return;
    inputFieldName->SetText("");
    inputFieldName->ready = false;
    inputFieldName->SetIncompletedMode();
}

void UIParentsSection::ResetAgeOptions() {
    for (UIAgeOption* option : AgeOptions()) {
        option->selected = false;
        option->SetModeNormal();
    }
}

// The options and the chosen slugs are cleared together, and goalSelected falls with them: it must
// say whether goalsSelected holds anything, the same rule ReviewGoalsChild applies.
void UIParentsSection::ResetGoalsOptions() {
    for (auto& goal : goalsOptions)
        if (goal) {
            goal->Disable();
            goal->actived = false;
        }
    goalsSelected.clear();
    goalSelected = false;
}

void UIParentsSection::ResetPositionContentScrollsAddChild() {
    for (engine::RectTransform* row : {contentScrollGoals.get(), contentScrollColors.get()})
        if (row) row->SetAnchoredPosition({0.0f, 0.0f});
}

// colorSelected keeps its last value, so colorReady is what tells whether a colour has been
// chosen.
void UIParentsSection::ResetColorOptions(bool) {
    for (auto& option : colorOptions)
        if (option) option->DisableCheckmark();
    colorReady = false;
}

bool UIParentsSection::HasGoal(const std::string& slug) const {
    return std::find(goalsSelected.begin(), goalsSelected.end(), slug) != goalsSelected.end();
}

// A slug that is not in the list changes nothing, and repeated entries all go.
void UIParentsSection::RemoveGoal(const std::string& slug) { std::erase(goalsSelected, slug); }

// Writes red, green and blue as six upper-case hex digits, without a leading # and without alpha.
// The bytes 82, 151, 253 give "5297FD". This is the form kept in colorAvatar, and SetAvatarColor
// compares against it.
std::string UIParentsSection::ColorHex(const engine::Color& c) {
    auto byte = [](float v) {
        // Clamping keeps each channel at two digits: 1.2 would otherwise become 306, which is
        // "132" in hex and would push the other channels along. Adding 0.5 rounds to the nearest
        // byte instead of cutting down.
        const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<unsigned>(clamped * 255.0f + 0.5f);
    };
    // Six digits and the closing zero need 7 bytes, so 8 are enough as long as the channels are
    // clamped.
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

// The mode is set before ShowWindowsInfoProfile, which picks its texts by it. The record is then
// blanked, so that nothing of an earlier child, such as its id, goes out with the new one.
void UIParentsSection::OpenWindowsInfoProfileModeADD() {
    modeInfoChild = ModeInfoChild::ADD;
    Show(buttonWindowsInfoChildContinue, true);
    Show(buttonWindowsInfoChildEdit, false);
    Show(buttonWindowsInfoChildDeleted, false);
    if (blockerWindowsUI) blockerWindowsUI->gameObject()->SetActive(false);
    ShowWindowsInfoProfile();
    // Students and children have separate records, and TouchButtonContinueInfoChild picks between
    // them by the same schoolMode test.
    if (DataManager::schoolMode)
        studentNew = Student{};
    else
        childNew = ZukaChild{};
}

void UIParentsSection::OpenWindowsInfoProfileModeEDIT() {
    modeInfoChild = ModeInfoChild::EDIT;
    Show(buttonWindowsInfoChildContinue, true);
    Show(buttonWindowsInfoChildEdit, false);
    Show(buttonWindowsInfoChildDeleted, false);
    if (blockerWindowsUI) blockerWindowsUI->gameObject()->SetActive(false);
    // In school mode the form is open already, showing the student.
    if (DataManager::schoolMode) {
        ReviewTextsWindowsProfile();
        studentNew = Student{};
        return;
    }
    std::vector<ZukaChild>* children = Children();
    if (!children || fieldButtonTouch < 0 || fieldButtonTouch >= static_cast<int>(children->size())) return;
    // Two copies of the stored child: childUpdated takes the form's values, while childOld keeps
    // the state that EditChildRoutine goes back to when the back end refuses. The stored list
    // itself changes only after a yes.
    childOld = (*children)[static_cast<std::size_t>(fieldButtonTouch)];
    childUpdated = childOld;
    // Fills the form and works out the button's state before the window fades in, so the child's
    // values are there from the first frame.
    SetInfoProfileModeEDIT(childUpdated);
    ReadyNewInfoChild();
    ShowWindowsInfoProfile();
    childNew = ZukaChild{};
}

// Setting the text is followed by an explicit check, which gives the name field its ready flag and
// its look.
void UIParentsSection::SetInfoProfileModeEDIT(const ZukaChild& child) {
    if (inputFieldName) {
        inputFieldName->SetText(child.name);
        ReviewFieldTypeName(*inputFieldName);
    }
    SetAgeOption(child.age);
    SetGoalsOptions();
    SetAvatarColor(child.colorAvatar);
}

void UIParentsSection::SetAgeOption(int age) {
    for (UIAgeOption* option : AgeOptions())
        if (option->age == age) {
            option->SetModeSelected();
            option->selected = false;
        }
}

// Marks the options whose slug is among the stored preferences of the touched child. A preference
// without a matching option is passed over.
void UIParentsSection::SetGoalsOptions() {
    std::vector<ZukaChild>* children = Children();
    if (!children || fieldButtonTouch < 0 || fieldButtonTouch >= static_cast<int>(children->size())) return;
    for (const ChildPreference& p : (*children)[static_cast<std::size_t>(fieldButtonTouch)].childPreferences)
        for (auto& goal : goalsOptions)
            if (goal && goal->slug == p.intelligence.slug) {
                goal->Enabled();
                goal->actived = true;
            }
}

// The comparison is exact text, so a code in lower case or with a leading # matches no option.
// Without a match colorSelected and colorReady keep their values and no checkmark is set here.
void UIParentsSection::SetAvatarColor(const std::string& code) {
    for (auto& option : colorOptions)
        if (option && option->imgColor && ColorHex(option->imgColor->color) == code) {
            colorSelected = option->imgColor->color;
            colorReady = true;
            option->DisplayCheckmark();
        }
}

void UIParentsSection::ReviewNameChild() {
    if (inputFieldName) ReviewFieldTypeName(*inputFieldName);
    ReadyNewInfoChild();
}

// A name needs a length of at least 2: "A" leaves the field incomplete, "Al" makes it ready. The
// flag set here is one of the four that ReadyNewInfoChild asks for.
void UIParentsSection::ReviewFieldTypeName(UIInputField& field) {
    if (Utf16::Length(field.text()) >= 2) {
        field.ready = true;
        field.SetValidateMode();
    } else {
        field.ready = false;
        field.SetIncompletedMode();
    }
}

// Call this after goalsSelected changes, since the flag is not derived anywhere else from the
// list.
void UIParentsSection::ReviewGoalsChild() {
    goalSelected = !goalsSelected.empty();
    ReadyNewInfoChild();
}

// The continue button works only with a ready name, an age, a goal and a colour together: a form
// with the first three and no colour keeps it off. Nothing watches these flags, so whatever
// changes one has to call this afterwards.
void UIParentsSection::ReadyNewInfoChild() {
    if (!buttonContinueAddProfiles) {
        engine::Debug::Log("buttonContinueAddProfiles is NULL");
        return;
    }
    const bool nameReady = inputFieldName && inputFieldName->ready;
    if (nameReady && ageChildSelected && goalSelected && colorReady)
        buttonContinueAddProfiles->EnableButtonContinue();
    else
        buttonContinueAddProfiles->DisableButtonContinue();
}

// Chooses the record and the request by school mode and form mode. Each sending branch copies the
// form into its record first, because the request takes a copy of that record. SHOW sends nothing.
void UIParentsSection::TouchButtonContinueInfoChild() {
    // A second touch while the request runs would add the child twice.
    if (requestRunning) return;
    if (DataManager::schoolMode) {
        switch (modeInfoChild) {
            case ModeInfoChild::ADD:
                LogEvent("teachers_section", "action", "add_student");
                // The same student goes in twice: by reference for the fields it shares with a
                // child, and by pointer for its course.
                PrepareNewDataChild(studentNew, &studentNew);
                CallAddStudent(studentNew);
                break;
            case ModeInfoChild::EDIT:
                LogEvent("teachers_section", "action", "edit_student");
                PrepareNewDataChild(studentUpdated, &studentUpdated);
                CallRefreshInfoStudent(studentUpdated);
                break;
            case ModeInfoChild::SHOW: break;
        }
        return;
    }
    switch (modeInfoChild) {
        case ModeInfoChild::ADD:
            LogEvent("parent_section", "action", "add_child");
            // The null says there is no course to set.
            PrepareNewDataChild(childNew, nullptr);
            CallAddChild(childNew);
            break;
        case ModeInfoChild::EDIT:
            LogEvent("parent_section", "action", "edit_child");
            PrepareNewDataChild(childUpdated, nullptr);
            CallRefreshInfoChild(childUpdated);
            break;
        case ModeInfoChild::SHOW: break;
    }
}

// Overwrites what the form can change and leaves childId and coins alone, so an edited child keeps
// the identity copied into childUpdated when the form opened.
void UIParentsSection::PrepareNewDataChild(ZukaChild& child, Student* student) {
    child.name = inputFieldName ? inputFieldName->text() : std::string();
    child.age = ageChild;
    // The preferences are built anew from goalsSelected; without the clear, an edit would add to
    // the old ones and a goal taken away would remain.
    child.childPreferences.clear();
    // The chosen slugs are turned into full catalogue entries. A slug the catalogue lacks adds no
    // preference, and a catalogue that cannot be read counts as empty.
    const std::vector<Intelligence> catalogue =
        CatalogueFiles::GetInfoBaseIntelligences().value_or(std::vector<Intelligence>{});
    for (const std::string& slug : goalsSelected)
        for (const Intelligence& inte : catalogue)
            if (inte.slug == slug) {
                // The preference id is not set here; for a new child ProcessNewDataChildCreated
                // copies it from the answer.
                ChildPreference p;
                p.intelligence = inte;
                child.childPreferences.push_back(p);
            }
    child.colorAvatar = ColorHex(colorSelected);
    if (DataManager::instance) {
        // The form has no language field, so the child takes both languages from the parent.
        child.primaryLanguage = DataManager::instance->zukaUser.parent.language;
        child.secondaryLanguage = DataManager::instance->zukaUser.parent.secondaryLanguage;
    }
    if (student) {
        // Without an opened course the student goes to the app's current one,
        // SCHOOL_COURSE_SET_APP.
        const std::string& opened = SchoolSelection::courseCurrentOpen;
        student->course = CourseDTO(opened.empty() ? DataManager::SCHOOL_COURSE_SET_APP : opened);
    }
}

// ---- The back end -------------------------------------------------------------------------------

void UIParentsSection::CallAddChild(ZukaChild child) { StartCoroutine(AddChildRoutine(std::move(child))); }
// The record is taken by value and moved into the routine, which goes on after this call returns.
// Later changes to childUpdated therefore do not reach a request under way.
void UIParentsSection::CallRefreshInfoChild(ZukaChild child) { StartCoroutine(EditChildRoutine(std::move(child))); }
void UIParentsSection::CallDeletedChild(std::string id) { StartCoroutine(DeleteChildRoutine(std::move(id))); }

// The profile form's request: the button shows its loader while the probe and the request
// run; `code` stays -1 and `online` false without a connection, which the banner then says.
engine::Routine UIParentsSection::SendChildForm(ZukaChild child, bool add, int* code, bool* online) {
    // Raised before the first wait, so a second touch in the meantime finds it set and returns.
    requestRunning = true;
    if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(true);
    bool reached = false;
    // The callback writes to a local by reference. That holds because the local lives in the
    // routine's frame, which stays alive while it waits.
    co_await InternetCheck::CheckInternet(true, [&reached](bool r) { reached = r; });
    // Neither OK nor FAILED, so a request that never reports a code is not taken for a yes or a
    // refusal.
    int result = -1;
    if (reached) {
        auto& api = GetOrAddComponent<API_Child>(*this);
        const int parentId = DataManager::instance ? DataManager::instance->zukaUser.parent.parentId : 0;
        // The verbs matter here: PUT creates the child and POST changes an existing one.
        if (add)
            co_await api.WFR_PUT_Child(api.PUT_Child(child, parentId), [&result](int c) { result = c; });
        else
            co_await api.WFR_POST_Child(api.POST_Child(child, parentId), [&result](int c) { result = c; });
    }
    // The flag and loader are released on every way through, with or without a connection.
    // ReadyNewInfoChild follows the loader, so the button ends in the state the form's fields call
    // for.
    requestRunning = false;
    if (buttonContinueAddProfiles) buttonContinueAddProfiles->EnableOnlyLoader(false);
    ReadyNewInfoChild();
    if (!reached)
        if (UICompanionMessage* banner = Banner()) banner->ShowNeedInternetMessage();
    *code = result;
    *online = reached;
}

// Waits for SendChildForm, which writes into the two locals here; they outlive it because this
// routine is suspended until it ends. Without a connection the form stays open with its entries,
// so the parent can try again.
engine::Routine UIParentsSection::AddChildRoutine(ZukaChild child) {
    int code = -1;
    bool online = false;
    co_await SendChildForm(std::move(child), true, &code, &online);
    if (!online) co_return;
    // A yes without the new child's id would add a child the back end does not know.
    if (code == OK && API_Child::childParse.childId <= 0) {
        engine::Debug::LogError("<parents> - the new child came back without an id");
        // Turning the code into FAILED sends this case down the refusal branch, with the error
        // message and the form closed.
        code = FAILED;
    }
    if (code == OK) {
        ProcessNewDataChildCreated();
        CloseForm();
    } else if (code == FAILED) {
        if (UICompanionMessage* banner = Banner()) banner->ShowErrorMessage();
        CloseForm();
    } else if (ViewManager::instance) {
        // Other codes leave the form open behind the window that the view service chooses for
        // them.
        ViewManager::instance->ShowWindowForResult(code);
    }
}

// Runs like AddChildRoutine, but a refusal also has to undo the edit held in childUpdated.
engine::Routine UIParentsSection::EditChildRoutine(ZukaChild child) {
    int code = -1;
    bool online = false;
    co_await SendChildForm(std::move(child), false, &code, &online);
    if (!online) co_return;
    if (code == OK) {
        ProcessNewDataChildUpdated();
        CloseForm();
    } else if (code == FAILED) {
        if (UICompanionMessage* banner = Banner()) banner->ShowErrorMessage();
        // The stored list was not touched, so rebuilding the fields from it shows the child as
        // before the edit.
        childUpdated = childOld;
        DestroyCurrentProfiles();
        RefreshDataInProfileView();
        CloseForm();
    } else if (ViewManager::instance) {
        ViewManager::instance->ShowWindowForResult(code);
    }
}

// Does its own connection check instead of using SendChildForm, because the loader to stop belongs
// to the confirmation window and not to the form's button.
engine::Routine UIParentsSection::DeleteChildRoutine(std::string id) {
    // The flag is shared with the form, whose continue button therefore does nothing while a
    // deletion runs.
    requestRunning = true;
    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    int code = -1;
    if (online) {
        auto& api = GetOrAddComponent<API_Child>(*this);
        co_await api.WFR_DELETE_Child(api.DELETE_Child(id), [&code](int c) { code = c; });
    }
    requestRunning = false;
    if (!online) {
        if (UICompanionMessage* banner = Banner()) banner->ShowNeedInternetMessage();
        if (uiWindowsCD) uiWindowsCD->HideLoader();
        co_return;
    }
    if (code == OK) {
        ProcessChildProfileDeleted();
        ShowWindowsConfirmationDelete();
    } else if (code == FAILED) {
        if (UICompanionMessage* banner = Banner()) banner->ShowErrorMessage();
        ShowWindowsConfirmationDelete();
    } else if (ViewManager::instance) {
        ViewManager::instance->ShowWindowForResult(code);
    }
    // The spinner goes whatever the answer, so the next opening does not show it running.
    if (uiWindowsCD) uiWindowsCD->HideLoader();
}

// childNew already holds what the form said; the answer adds what the back end decides: the
// child's id, its coins and the ids of its preferences.
void UIParentsSection::ProcessNewDataChildCreated() {
    const ZukaChild& r = API_Child::childParse;
    childNew.childId = r.childId;
    childNew.coins = r.coins;
    // Pairs the two lists by intelligence and not by position, since their order may differ. If
    // the answer holds preference 51 for intelligence 3, the entry of childNew with intelligence 3
    // receives 51.
    for (const ChildPreference& p : r.childPreferences)
        for (ChildPreference& q : childNew.childPreferences)
            if (q.intelligence.intelligenceId == p.intelligence.intelligenceId) {
                q.childPreferenceId = p.childPreferenceId;
                break;
            }
    // push_back stores a copy, so the ids must be in childNew before this line.
    if (std::vector<ZukaChild>* children = Children()) children->push_back(childNew);
    DestroyCurrentProfiles();
    RefreshDataInProfileView();
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
}

// The stored child is replaced whole by the back end's answer, while the field on screen is
// redrawn from the form's values in childUpdated. Saving comes last, once the list holds the new
// data.
void UIParentsSection::ProcessNewDataChildUpdated() {
    std::vector<ZukaChild>* children = Children();
    if (children && fieldButtonTouch >= 0 && fieldButtonTouch < static_cast<int>(children->size()))
        (*children)[static_cast<std::size_t>(fieldButtonTouch)] = API_Child::childParse;
    RefreshProfileEdited();
    RefreshTopBar();
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
}

// What is needed from the child is read before the erase, because afterwards the index means its
// neighbour: with ids 11, 12, 13 and index 1, the id is "12" before and 13 stands there after.
void UIParentsSection::ProcessChildProfileDeleted() {
    std::vector<ZukaChild>* children = Children();
    if (!children || fieldButtonTouch < 0 || fieldButtonTouch >= static_cast<int>(children->size())) return;
    const std::string id = std::to_string((*children)[static_cast<std::size_t>(fieldButtonTouch)].childId);
    const bool wasPlaying = id == DataManager::ZUKA_CHILD_SET_APP;
    // No null test is needed: Children() returned a list, which it does only when the instance
    // exists.
    DataManager::instance->DeleteZukaChildFiles(id);
    children->erase(children->begin() + fieldButtonTouch);
    DataManager::instance->SaveZukaUserData();
    // Comes after the erase, so the deleted child is no longer in the list, and before the
    // rebuild, which marks the field of the current child.
    if (wasPlaying) ChildrenManager::SetFirstZukaChildUser();
    DestroyCurrentProfiles();
    RefreshDataInProfileView();
    // The top bar and the progress view are refreshed just when the playing child has changed;
    // deleting another child leaves them as they are.
    if (wasPlaying) {
        RefreshTopBar();
        RefreshDataInProgressView();
    }
}

}  // namespace vandoria
