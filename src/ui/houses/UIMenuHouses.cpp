#include "ui/houses/UIMenuHouses.h"

#include "engine/core/Debug.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/DeviceInfo.h"
#include "core/view/ViewManager.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/topbar/UIMain.h"
#include "util/text/Utf16.h"

namespace vandoria {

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
    firstLang = DataManager::lang;
    ReviewHintTouch();
    RefreshTextParentArea();
    SetPercentageCurrentIntelligence();
}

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
    if (changedLang && DataManager::isTextAppReady) {
        changedLang = false;
        SetTextCloud(UIMenuHousesSwipe::indexSwipe);
    }
}

float UIMenuHouses::CloudWidth(int n, float l) {
    if (n < 4) return 3.0f * l + 2.0f * l * static_cast<float>(n);
    if (n < 8) return l * static_cast<float>(n) + 3.0f * l;
    return l * static_cast<float>(n);
}

void UIMenuHouses::SizeCloud(const std::string& text) {
    if (rectCloud) rectCloud->SetSizeDelta({CloudWidth(static_cast<int>(Utf16::Length(text)), wLetter), hCloud});
}

void UIMenuHouses::SetTextCloud(int n) {
    n = HouseKeys::Wrap(n);
    const std::string& key = idI18NClouds[n];
    std::string text;
    if (key == "COMPANION") {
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

std::string UIMenuHouses::PercentText(float completeness) {
    const float percent = completeness * 100.0f;  // in float, as the stored value is
    return std::to_string(static_cast<int>(percent)) + "%";
}

void UIMenuHouses::SetPercentageCurrentIntelligence() {
    if (slugSwipe.empty() && uIMenuHousesSwipe) {
        uIMenuHousesSwipe->PrepareIndexSwipe();
        uIMenuHousesSwipe->SetKeyIntelligence(UIMenuHousesSwipe::indexSwipe);
    }
    if (slugSwipe.empty() || slugSwipe == "PET" || slugSwipe == "COMPANION") {
        if (percentageGroup) percentageGroup->alpha = 0.0f;
        return;
    }
    if (percentageGroup) {
        percentageGroup->alpha = 1.0f;
        percentageGroup->gameObject()->SetActive(true);
    }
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
        case ORIENTATION_SCREEN::squared: break;
    }
}

void UIMenuHouses::SetParametersCloud() {
    if (!ViewManager::instance) return;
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
