#pragma once
// The scene's furniture: the main canvas group, the view container, the previews and the
// full-screen blocker that catches touches while a request runs; the layout sizes.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class LsuManager;
class UIPreviewActivities;
class UIButtonContinue;

class LsuUiElements : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> containerPreviews;
    engine::Ref<engine::Image> blocker;
    engine::Ref<engine::RectTransform> mainCanvas;
    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    engine::Ref<engine::RectTransform> containerView;
    engine::Ref<engine::CanvasGroup> maskHidePreviews, maskHideTopCurve;
    engine::Ref<UIPreviewActivities> uIPreviewActivities;
    // The four decorative circles (red, yellow, purple, green), portrait and landscape sets,
    // and the animators of the set in use.
    engine::Ref<engine::GameObject> crp, cyp, cpp, cgp, crl, cyl, cpl, cgl;
    engine::Ref<engine::Animator> animCircleRed, animCircleYellow, animCirclePurple, animCircleGreen;

    // The layout sizes of the hub from its screen size and orientation; the scene stays
    // invisible (alpha 0) until the entry view shows.
    void Init(LsuManager& hub);

    // Blocks (go) or frees the scene's touches; the button shows its loader meanwhile.
    void DisableInteraction(bool go, UIButtonContinue* button = nullptr);
    void EnableBlockerUI(bool run);
    bool blocked() const { return blocker && blocker->raycastTarget; }

    // Shows one circle set, hides the other and takes the shown set's animators.
    void UseCircles(bool landscape);
    // The circle triggers; skipped while any of the four animators is missing.
    void SetAppearFromBottom() { CircleTrigger("appear_bottom"); }
    void SetDisappearCirclesUp() { CircleTrigger("exit_up"); }
    void SetIdleCircle() { CircleTrigger("idle"); }
    void CircleTrigger(const std::string& trigger);

    void ShowPreviews(bool show);
    void EnablePreviews(bool show);
};

}  // namespace vandoria
