#include "startup/login/LsuUiElements.h"

#include "core/view/ViewManager.h"
#include "startup/login/LsuManager.h"
#include "ui/helpers/UIButtonContinue.h"

namespace vandoria {

void LsuUiElements::Init(LsuManager& hub) {
    if (mainCanvas && !mainCanvasGroup) mainCanvasGroup = mainCanvas->gameObject()->GetComponent<engine::CanvasGroup>();
    if (mainCanvasGroup) mainCanvasGroup->alpha = 0.0f;
    const ORIENTATION_SCREEN orientation =
        ViewManager::instance ? ViewManager::instance->GetOrientation() : ORIENTATION_SCREEN::squared;
    if (orientation == ORIENTATION_SCREEN::landscape) {
        const float a = 0.2f * hub.width;
        hub.wButtonNormal = hub.wInputField = a;
        hub.hButtonNormal = a / 4.7f;
        hub.hInputField = a / 5.7f;
    } else if (orientation == ORIENTATION_SCREEN::portrait) {
        const float a = hub.isTablet ? 0.5f * hub.width : hub.width / 1.5f;
        hub.wButtonNormal = hub.wInputField = a;
        hub.hButtonNormal = a / 4.5f;
        hub.hInputField = a / 6.0f;
    }
    hub.sColorOption = 0.8f * hub.hInputField;
    hub.hAdvice = 0.35f * hub.hInputField;
}

void LsuUiElements::DisableInteraction(bool go, UIButtonContinue* button) {
    EnableBlockerUI(go);
    if (button) button->EnableLoader(go);
}

void LsuUiElements::EnableBlockerUI(bool run) {
    if (blocker) blocker->raycastTarget = run;
}

void LsuUiElements::ShowPreviews(bool show) {
    for (auto* mask : {maskHidePreviews.get(), maskHideTopCurve.get()})
        if (mask) mask->alpha = show ? 0.0f : 1.0f;
}

void LsuUiElements::EnablePreviews(bool show) {
    if (containerPreviews) ViewManager::ActiveCanvasGroup(containerPreviews.get(), show);
}

}  // namespace vandoria
