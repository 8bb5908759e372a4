/*
 * Fades a hint panel in, starts the timer that fades it out, and lets one static request show
 * every panel that opted in through showWhenIsSet.
 */
#include "ui/hints/UIHintVR.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(UIHintVR);

void UIHintVR::Start() {
    if (ViewManager::IsDesktop() && imgHint) {
        if (auto sprite = BuiltInSprite::Load(MOUSE_ICON)) imgHint->sprite = sprite;
    }
}

void UIHintVR::Show() {
    if (!canvasGroup) return;
    StartCoroutine(ViewManager::FadeInCanvasGroup(canvasGroup, FADE_SECONDS));
    // Both routines start together, so the wait includes the fade-in: 3 s leaves about 2 s at full
    // strength.
    StartCoroutine(HideLater(timeDisplay));
}

void UIHintVR::Hide() {
    if (canvasGroup) StartCoroutine(ViewManager::FadeOutCanvasGroup(canvasGroup, FADE_SECONDS));
}

engine::Routine UIHintVR::HideLater(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    Hide();
}

void UIHintVR::RequestHint() {
    enabledVR = true;
    for (UIHintVR* panel : engine::FindObjectsOfType<UIHintVR>())
        if (panel->showWhenIsSet) panel->Show();
}

}  // namespace vandoria
