/*
 * Drives a progress bar through two independent motions. Update eases a fractional page count
 * toward the whole pagesRead and turns it into a fill width, while Show and Hide move the bar's
 * own rectangle vertically in a coroutine. Both depend on Measure, which takes the track width
 * once and keeps it.
 */
#include "rewards/stories/UIStoryBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/ActivityManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIStoryBar);

using engine::Vector2;

void UIStoryBar::Start() { Measure(); }

void UIStoryBar::Measure() {
    if (!rectT) rectT = GetComponent<engine::RectTransform>();
    if (started) return;
    started = true;
    if (rectBarRange) widthBar = rectBarRange->rect().width;
}

void UIStoryBar::Update() {
    const float dt = engine::Time::deltaTime();
    if (actualPages < static_cast<float>(pagesRead)) {
        // With fillTime 0.5, a 0.1 s frame adds 0.2 page; a zero or negative time gives a step so
        // large that the clamp lands on pagesRead at once.
        actualPages = std::min(actualPages + (fillTime > 0.0f ? dt / fillTime : 1e9f), static_cast<float>(pagesRead));
    } else if (actualPages > static_cast<float>(pagesRead)) {
        actualPages =
            std::max(actualPages - (restFillTime > 0.0f ? dt / restFillTime : 1e9f), static_cast<float>(pagesRead));
    }
    // Three pages of ten on a 400-unit track give a width of 120; the pages check avoids dividing
    // by zero.
    if (rectBarFilled && pages > 0)
        rectBarFilled->SetSizeDelta(
            Vector2(actualPages * widthBar / static_cast<float>(pages), rectBarFilled->anchorMin().y));
}

void UIStoryBar::Show() { SlideTo(SHOWN_Y); }
void UIStoryBar::Hide() { SlideTo(HIDDEN_Y); }

void UIStoryBar::SlideTo(float y) {
    if (!isActiveAndEnabled()) return;
    // Two slides running together would both write the position, so the earlier one ends first.
    if (barPositioner) StopCoroutine(barPositioner);
    barPositioner = StartCoroutine(Slide(y));
}

engine::Routine UIStoryBar::Slide(float y) {
    Measure();
    if (!rectT) co_return;
    const Vector2 from = rectT->anchoredPosition();
    if (from.y == y) co_return;
    const Vector2 to(from.x, y);
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::Wait::Frame();
        // Clamping t to 1 makes the last step land exactly on y, however long the frame was.
        t = std::min(1.0f, t + engine::Time::deltaTime());
        rectT->SetAnchoredPosition(Vector2::Lerp(from, to, t));
    }
}

void UIStoryBar::SetInfo(int count, bool) {
    Measure();
    Reset();
    if (ActivityManager::instance) {
        ActivityManager::instance->ShowButtonExit(true);
        ActivityManager::instance->ShowCanvasActivityManager(true);
    }
    pages = count;
    pagesRead = 0;
}

void UIStoryBar::Reset() {
    if (rectBarFilled) rectBarFilled->SetSizeDelta(Vector2(0.0f, rectBarFilled->sizeDelta().y));
    pagesRead = 0;
    actualPages = 0.0f;
}

}  // namespace vandoria
