#pragma once
// The window that covers the houses menu once the child has used up the screen time; its
// only way out is the parents' gate, opened for more time by its continue button.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/Links.h"

namespace vandoria {

class UIWindowsTimeLimitAdvice : public engine::Behaviour, public TimeLimitWindowLink {
public:
    engine::Ref<engine::CanvasGroup> canvasWindowsTimeLimit;
    engine::Ref<engine::RectTransform> windowsAccessTimeLimit;
    engine::Ref<engine::Text> textTitle, textDesc, textContinue;  // written in each showing's language
    float wWindows = 0.0f, hWindows = 0.0f;

    // Called by the screen-time timer at the limit: sized, faded in over 0.5 s, blocking.
    void ShowWindowsTimeLimit() override;
    // Alpha 0 at once, no raycasts, not interactable.
    void HideWindowsTimeLimit() override;
    // The continue button: the gate for more time; the window stays.
    void TouchButtonContinue();
    void SetSizeUIWindowsTimeLimit();
};

}  // namespace vandoria
