/*
 * Turns touches on one profile row into calls on the parents section, with numProfile as the
 * child's index. Selecting a row first makes that child current in DataManager and then refreshes
 * the views, while the edit and delete handlers record the row in fieldButtonTouch before they
 * open a window. The button and border setters only switch what the row displays.
 */
#include "parents/widgets/UIChildProfileField.h"

#include "engine/scene/ObjectCopy.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/pets/PetNeeds.h"
#include "core/view/ViewManager.h"
#include "parents/ParentsLinks.h"
#include "parents/section/UIParentsSection.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/topbar/UIMain.h"
#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(UIChildProfileField);

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

// With limit 12 and kept 11, a name of 11 units comes back whole, while one of 12 becomes its
// first 11 units and three dots.
std::string UIChildProfileField::ShortName(const std::string& name, int limit, int kept) {
    const std::u16string units = Utf16::FromUtf8(name);
    if (static_cast<int>(units.size()) < limit) return name;
    std::size_t cut = static_cast<std::size_t>(kept);
    // Keep a pair of surrogates together.
    if (cut > 0 && cut < units.size() && IsHighSurrogate(units[cut - 1])) --cut;
    return Utf16::ToUtf8(units.substr(0, cut)) + "...";
}

// The limits and the result also stay in the row's fields. Without a ViewManager the phone limits
// apply.
std::string UIChildProfileField::GetNameShortInputField(const std::string& name) {
    const bool tablet = ViewManager::instance && ViewManager::instance->IsTablet();
    characterLimit = tablet ? 20 : 12;
    characterToSet = tablet ? 19 : 11;
    nameShort = ShortName(name, characterLimit, characterToSet);
    return nameShort;
}

void UIChildProfileField::SetActived() {
    if (borderField) borderField->color = green;
}

void UIChildProfileField::SetDisabled() {
    if (borderField) borderField->color = grey;
}

// Puts the extra edit button in place of the usual pair, so a row in this state offers no
// deletion; SetButtonsEditEliminate reverses it.
void UIChildProfileField::SetOnlyButtonEdit() {
    Show(buttonEdit, false);
    Show(buttonEliminate, false);
    Show(buttonEditExtra, true);
}

void UIChildProfileField::SetButtonsEditEliminate() {
    Show(buttonEliminate, true);
    Show(buttonEdit, true);
    Show(buttonEditExtra, false);
}

void UIChildProfileField::SelectChildProfile() {
    // Cleared ahead of the checks, so the old pet selection is dropped even when the index is out
    // of range.
    PetNeeds::currentPetSelected.clear();
    if (!DataManager::instance) return;
    auto& children = DataManager::instance->zukaUser.parent.children;
    if (numProfile < 0 || numProfile >= static_cast<int>(children.size())) return;
    const ZukaChild& child = children[static_cast<std::size_t>(numProfile)];
    // The child is switched before the refresh calls below, so that they run with the new child
    // already set.
    DataManager::SetZukaChildSet(std::to_string(child.childId));
    // Taken as a copy, so the colour stays valid even if a refresh changes the list that child
    // refers to.
    const std::string colorAvatar = child.colorAvatar;
    if (parentsSection) {
        parentsSection->fieldProfileSelected = numProfile;
        parentsSection->RefreshBorderFieldsProfiles();
    }
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) bar->RefreshUIMain();
    if (parentsSection) parentsSection->RefreshDataInProgressView();
    if (UIMenuHouses* menu = parentsSection ? parentsSection->uIMenuHouses.get() : nullptr) {
        menu->SetPercentageCurrentIntelligence();
        // The ParentsLinks hooks are optional; an unset one is skipped.
        if (ParentsLinks::recolourMenuCompanion) ParentsLinks::recolourMenuCompanion(*menu, colorAvatar);
        menu->RefreshNameBubbleCompanion();
        if (menu->uIMenuHousesSwipe) menu->uIMenuHousesSwipe->Set3DPetSelected();
    }
    if (ParentsLinks::reloadDailyRewards) ParentsLinks::reloadDailyRewards();
}

void UIChildProfileField::EditChildProfile() {
    if (!parentsSection) return;
    parentsSection->fieldButtonTouch = numProfile;
    parentsSection->OpenWindowsInfoProfileModeEDIT();
}

void UIChildProfileField::EliminateChildProfile() {
    if (!parentsSection) return;
    parentsSection->fieldButtonTouch = numProfile;
    // A static member, so the kind of deletion is shared by all sections and must be set before
    // the window is shown.
    UIParentsSection::modeDelete = UIParentsSection::ModeDelete::CHILD;
    parentsSection->ShowWindowsConfirmationDelete();
}

}  // namespace vandoria
