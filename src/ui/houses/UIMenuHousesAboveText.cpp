/*
 * Drives the alpha of one canvas group through a single running coroutine: a new request replaces
 * the one before it. Hiding is a cut to alpha 0, followed 0.3 s later by a 0.6 s fade back in,
 * unless the caller wants the text to stay hidden. The object itself stays active throughout, as
 * only the alpha changes.
 */
#include "ui/houses/UIMenuHousesAboveText.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(UIMenuHousesAboveText);

void UIMenuHousesAboveText::Run(engine::Routine routine) {
    // An inactive panel drops the request; nothing is kept for when it is enabled again.
    if (!isActiveAndEnabled()) return;
    // The latest fade wins, so two never fight over the alpha.
    StopCoroutine(running_);
    running_ = StartCoroutine(std::move(routine));
}

void UIMenuHousesAboveText::Show() { Run(FadeInCanvasGroup(canvasGroup, 0.6f)); }

void UIMenuHousesAboveText::Hide(bool onlyHide) { Run(onlyHide ? RunOnlyHide() : RunHide()); }

engine::Routine UIMenuHousesAboveText::FadeInCanvasGroup(engine::Ref<engine::CanvasGroup> group, float time) {
    float t = 0.0f;
    // The fade starts from 0 whatever the alpha was before: at t = 0.3 of 0.6 s the alpha is 0.5.
    while (group && t < time) {
        t += engine::Time::deltaTime();
        group->alpha = std::clamp(t / time, 0.0f, 1.0f);
        co_await engine::Wait::Frame();
    }
    if (group) group->alpha = 1.0f;
}

engine::Routine UIMenuHousesAboveText::FadeOutCanvasGroup(engine::Ref<engine::CanvasGroup> cG, float time) {
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    float t = time;
    while (group && t > 0.0f) {
        t -= engine::Time::deltaTime();
        group->alpha = std::clamp(t / time, 0.0f, 1.0f);
        co_await engine::Wait::Frame();
    }
    if (group) group->alpha = 0.0f;
    co_await engine::Wait::Frame();
}

engine::Routine UIMenuHousesAboveText::RunHide() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    co_await engine::Wait::Seconds(0.3f);
    co_await FadeInCanvasGroup(canvasGroup, 0.6f);
}

engine::Routine UIMenuHousesAboveText::RunOnlyHide() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    co_await engine::Wait::Seconds(0.3f);
}

}  // namespace vandoria
