/*
 * Shows which of a row of round marks is chosen and, for the orientation row, applies the choice
 * to the app. CleanAll hides the marks and ActiveCheckmark then shows those whose numOption
 * matches, so the pair has to run in that order for a single choice to remain. Touch stores the
 * letter that Start reads back, which is how the choice survives to the next showing.
 */
#include "parents/account/UIAccountFieldCheckmark.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIAccountFieldCheckmark);
ENGINE_COPYABLE(UIAccountFieldCheckmarkOrientation);
ENGINE_COPYABLE(UICircleCheckmark);

void UICircleCheckmark::Actived() {
    if (circleActived) circleActived->SetActive(true);
}

void UICircleCheckmark::Disable() {
    if (circleActived) circleActived->SetActive(false);
}

void UIAccountFieldCheckmark::ResizeNameField(float w, float h) {
    if (!nameField) return;
    nameField->SetSizeDelta({w, h * 0.5f});
    nameField->SetAnchoredPosition({0.0f, h / 1.7f});
}

void UIAccountFieldCheckmark::CleanAll() {
    for (auto& mark : checkmarks)
        if (mark) mark->Disable();
}

void UIAccountFieldCheckmark::ActiveCheckmark(int n) {
    for (auto& mark : checkmarks)
        if (mark && mark->numOption == n) mark->Actived();
}

void UIAccountFieldCheckmarkOrientation::Start() {
    CleanAll();
    const std::string stored = engine::PlayerPrefs::GetString(DataManager::ORIENTATION_VIEW);
    // A stored text that is neither letter leaves the whole row unmarked.
    if (stored == "H")
        ActiveCheckmark(1);
    else if (stored == "V")
        ActiveCheckmark(2);
}

void UIAccountFieldCheckmarkOrientation::Touch(int n) {
    CleanAll();
    ActiveCheckmark(n);
    // Any n other than 1 counts as portrait, so 2 stores "V".
    DataManager::ORIENTATION_VIEW_APP = n == 1 ? "H" : "V";
    engine::Screen::SetOrientation(n == 1 ? engine::ScreenOrientation::LandscapeLeft
                                          : engine::ScreenOrientation::Portrait);
    engine::PlayerPrefs::SetString(DataManager::ORIENTATION_VIEW, DataManager::ORIENTATION_VIEW_APP);
}

}  // namespace vandoria
