/*
 * Fills and fades in the screen-time notice and passes its continue button on to the parents'
 * gate, which it reaches through the view service as a ParentsGateLink, so that link and the
 * ParentsGateFlags are what ties the two windows together.
 */
#include "parents/gate/UIWindowsTimeLimitAdvice.h"

#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "parents/gate/GateWindowSize.h"
#include "ui/houses/ParentsSectionLink.h"

namespace vandoria {

ENGINE_COPYABLE(UIWindowsTimeLimitAdvice);

void UIWindowsTimeLimitAdvice::ShowWindowsTimeLimit() {
    SetSizeUIWindowsTimeLimit();
    if (textTitle) textTitle->text = DataManager::GetTextUI("ui_time_limit_time_title");
    if (textDesc) textDesc->text = DataManager::GetTextUI("ui_time_limit_time_desc");
    if (textContinue) textContinue->text = DataManager::GetTextUI("ui_continue");
    StartCoroutine(ViewManager::FadeInCanvasGroup(canvasWindowsTimeLimit, 0.5f));
    // HideWindowsTimeLimit leaves this flag raised, so hiding the window alone does not end the
    // time-limit state.
    ParentsGateFlags::isOpeningTimeLimit = true;
    if (canvasWindowsTimeLimit) {
        canvasWindowsTimeLimit->blocksRaycasts = true;
        canvasWindowsTimeLimit->interactable = true;
    }
}

void UIWindowsTimeLimitAdvice::HideWindowsTimeLimit() {
    ViewManager::ActiveCanvasGroup(canvasWindowsTimeLimit.get(), false);
}

void UIWindowsTimeLimitAdvice::TouchButtonContinue() {
    if (!ViewManager::instance) return;
    // A request for more time carries no menu, hence the null.
    if (auto* gate = LinkOf<ParentsGateLink>(ViewManager::instance->uIParentsAccess))
        gate->DisplayAccess(TYPE_ACCESS::TIME_LIMI, nullptr);
}

void UIWindowsTimeLimitAdvice::SetSizeUIWindowsTimeLimit() {
    GateWindowSize::Resize(windowsAccessTimeLimit.get(), wWindows, hWindows);
}

}  // namespace vandoria
