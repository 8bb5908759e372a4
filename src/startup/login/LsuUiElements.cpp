/*
 * Fits the login scene to the screen's orientation and switches its shared decoration, touch
 * blocker and previews. Init writes the layout sizes into the hub and has UseCircles pick a circle
 * set, whose animators CircleTrigger then drives. Until a complete set has been picked, the circle
 * triggers do nothing.
 */
#include "startup/login/LsuUiElements.h"

#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"
#include "startup/forms/UIPreviewActivities.h"
#include "startup/login/LsuManager.h"
#include "ui/helpers/UIButtonContinue.h"

namespace vandoria {

ENGINE_COPYABLE(LsuUiElements);

void LsuUiElements::Init(LsuManager& hub) {
    if (mainCanvas && !mainCanvasGroup) mainCanvasGroup = mainCanvas->gameObject()->GetComponent<engine::CanvasGroup>();
    if (mainCanvasGroup) mainCanvasGroup->alpha = 0.0f;
    const ORIENTATION_SCREEN orientation =
        ViewManager::instance ? ViewManager::instance->GetOrientation() : ORIENTATION_SCREEN::squared;
    if (orientation == ORIENTATION_SCREEN::landscape) {
        // The width drives the rest: a hub 1000 wide gives a = 200, so buttons are 200 by about
        // 42.6 and input fields 200 by about 35.1.
        const float a = 0.2f * hub.width;
        hub.wButtonNormal = hub.wInputField = a;
        hub.hButtonNormal = a / 4.7f;
        hub.hInputField = a / 5.7f;
        UseCircles(true);
    } else if (orientation == ORIENTATION_SCREEN::portrait) {
        const float a = hub.isTablet ? 0.5f * hub.width : hub.width / 1.5f;
        hub.wButtonNormal = hub.wInputField = a;
        hub.hButtonNormal = a / 4.5f;
        hub.hInputField = a / 6.0f;
        UseCircles(false);
    }
    // Both follow the input height, so they come after the branches. A portrait phone 900 wide has
    // a = 600 and inputs 100 high, hence swatches of 80 and advice of 35. A squared screen takes
    // neither branch and works from the height the hub already holds.
    hub.sColorOption = 0.8f * hub.hInputField;
    hub.hAdvice = 0.35f * hub.hInputField;
}

void LsuUiElements::UseCircles(bool landscape) {
    const std::array<engine::GameObject*, 4> portrait{crp.get(), cyp.get(), cpp.get(), cgp.get()};
    const std::array<engine::GameObject*, 4> wide{crl.get(), cyl.get(), cpl.get(), cgl.get()};
    const auto& shown = landscape ? wide : portrait;
    for (engine::GameObject* c : landscape ? portrait : wide)
        if (c) c->SetActive(false);
    std::array<engine::Ref<engine::Animator>*, 4> anims{&animCircleRed, &animCircleYellow, &animCirclePurple,
                                                        &animCircleGreen};
    // The arrays share the order red, yellow, purple, green, so index i pairs a circle with its
    // animator. A missing circle clears its animator, which makes CircleTrigger skip all four.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]) shown[i]->SetActive(true);
        *anims[i] = shown[i] ? shown[i]->GetComponent<engine::Animator>() : nullptr;
    }
}

void LsuUiElements::CircleTrigger(const std::string& trigger) {
    if (!animCircleRed || !animCircleYellow || !animCirclePurple || !animCircleGreen) return;
    // A trigger left unconsumed (idle while idle) would pull the circles back at once.
    for (auto* a : {animCircleRed.get(), animCircleYellow.get(), animCirclePurple.get(), animCircleGreen.get()}) {
        for (const char* other : {"idle", "appear_bottom", "exit_up"})
            if (trigger != other) a->ResetTrigger(other);
        a->SetTrigger(trigger);
    }
}

void LsuUiElements::DisableInteraction(bool go, UIButtonContinue* button) {
    EnableBlockerUI(go);
    if (button) button->EnableLoader(go);
}

void LsuUiElements::EnableBlockerUI(bool run) {
    if (blocker) blocker->raycastTarget = run;
}

void LsuUiElements::ShowPreviews(bool show) {
    // The masks lie over the previews, so their alpha runs the other way: 0 uncovers, 1 covers.
    for (auto* mask : {maskHidePreviews.get(), maskHideTopCurve.get()})
        if (mask) mask->alpha = show ? 0.0f : 1.0f;
}

void LsuUiElements::EnablePreviews(bool show) {
    if (containerPreviews) ViewManager::ActiveCanvasGroup(containerPreviews.get(), show);
    if (!uIPreviewActivities) return;
    uIPreviewActivities->EnableAlphaPreview(show);
    // The wall rebuilds itself only while the entry view shows it.
    if (show)
        uIPreviewActivities->RestartTransition();
    else
        uIPreviewActivities->StopTransition();
}

}  // namespace vandoria
