#pragma once
// The progress bar's steps: 12.5 per sign-up view, 25 per login view.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

#include "startup/forms/UIBarLoginSignUp.h"

namespace vandoria {

class LsuBar : public engine::Behaviour {
public:
    engine::Ref<UIBarLoginSignUp> barProgress;
    engine::Ref<engine::CanvasGroup> cgBarProgress;
    float incrementByStepSingUp = 12.5f;
    float incrementByStepLogin = 25.0f;

    void Init() {
        incrementByStepSingUp = 12.5f;
        incrementByStepLogin = 25.0f;
    }
    // Called before the first frame: the bar is invisible.
    void Start() override { SetVisible(false); }

    void SetProgressBarSingUp(int indexView) { SetTarget(incrementByStepSingUp * static_cast<float>(indexView)); }
    void SetProgressBarLogin(int indexView) { SetTarget(incrementByStepLogin * static_cast<float>(indexView)); }
    void SetTarget(float target) {
        if (barProgress) barProgress->SetProgress(target);
    }
    void SetVisible(bool visible) {
        if (cgBarProgress) cgBarProgress->alpha = visible ? 1.0f : 0.0f;
    }
};

}  // namespace vandoria
