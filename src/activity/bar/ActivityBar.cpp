/*
 * Shows rounds won out of toWin as a bar that fills in equal steps. Increase, Decrease and
 * UpdateInfo store the width to add in fillWidth, then start one coroutine that animates it and
 * another that adds rings afterwards. SetBarUI works out widthBar, on which those steps are based,
 * so SetInfo comes before them. Reset raises fillGeneration_ to end animations still running.
 */
#include "activity/bar/ActivityBar.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBarRing.h"
#include "activity/host/ActivityManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(ActivityBar);

void ActivityBar::Awake() {
    thisRect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (rectBarFilled) {
        rectBarFilledProceduralImage = engine::Ref<engine::Image>(rectBarFilled->GetComponent<engine::Image>());
    }
}

void ActivityBar::SetInfo(int timesToWin, bool lost) {
    SetBarUI();
    Reset();
    if (ActivityManager::instance) {
        ActivityManager::instance->ShowButtonExit(true);
        ActivityManager::instance->ShowCanvasActivityManager(true);
    }
    toWin = timesToWin;
    lostProgress = lost;
}

void ActivityBar::SetBarUI() {
    ViewManager* view = ViewManager::instance;
    if (view) view->ReviewSizeDevice();
    const float w = view ? view->canvasWidth : 0.0f;
    const bool tablet = view && view->IsTablet();
    // On a canvas 1000 wide a tablet gets a bar of 700 by 28, other devices 800 by 48. Without a
    // ViewManager both sizes are zero.
    widthBar = (tablet ? 0.7f : 0.8f) * w;
    heightBar = (tablet ? 0.04f : 0.06f) * widthBar;
    if (rectBarRange) rectBarRange->SetSizeDelta({widthBar, heightBar});
    if (view && view->GetOrientation() == ORIENTATION_SCREEN::landscape) {
        if (rectBarRange) {
            const float h = thisRect ? thisRect->rect().height : 0.0f;
            rectBarRange->SetAnchoredPosition3D({0.0f, h + 6.0f - 87.0f, 0.0f});
        }
        transform()->localScale = engine::Vector3(0.5f, 0.5f, 0.5f);
    } else {
        transform()->localScale = engine::Vector3::one();
    }
    Show();
}

void ActivityBar::Increase() {
    // Also covers toWin being zero, which would otherwise divide by zero below.
    if (winned >= toWin) return;
    increase = true;
    // A bar 800 wide with 5 rounds grows by 160. This is set before RefreshProgress starts,
    // because the coroutine takes its distance from it.
    fillWidth = widthBar / static_cast<float>(toWin);
    winned += 1;
    StartCoroutine(RefreshProgress());
    StartCoroutine(DisplayRings());
}

void ActivityBar::Decrease() {
    // The last round won can't be taken back, so the count stops at 1.
    if (winned <= 1 || toWin <= 0) return;
    // The flag picks the animation time, not the direction; the sign of fillWidth makes the bar
    // shrink.
    increase = true;
    fillWidth = -widthBar / static_cast<float>(toWin);
    winned -= 1;
    StartCoroutine(RefreshProgress());
    StartCoroutine(DisplayRings());
}

void ActivityBar::UpdateInfo(int newTimesToWin) {
    if (newTimesToWin < 1) {
        engine::Debug::LogWarning("<activitybar> - Ignored round count: " + std::to_string(newTimesToWin));
        return;
    }
    const float wonBefore = toWin > 0 ? widthBar / static_cast<float>(toWin) * static_cast<float>(winned) : 0.0f;
    // Only the difference between the new and old fill is animated. With a width of 800, 2 rounds
    // won and a change from 4 to 5 rounds, that is 320 - 400 = -80.
    fillWidth = widthBar / static_cast<float>(newTimesToWin) * static_cast<float>(winned) - wonBefore;
    toWin = newTimesToWin;
    increase = true;
    engine::Debug::Log("New To Win: " + std::to_string(newTimesToWin));
    StartCoroutine(RefreshProgress());
    StartCoroutine(DisplayRings());
}

bool ActivityBar::Finish() const {
    engine::Debug::Log("<activitybar> - To win:" + std::to_string(toWin) + " Won:" + std::to_string(winned));
    // A toWin of zero counts as finished, as it is after ResetAll.
    return winned >= toWin;
}

void ActivityBar::SetProgress() { StartCoroutine(RefreshProgress()); }

// Empties the drawn bar but leaves winned and toWin alone; ResetAll clears those as well.
void ActivityBar::Reset() {
    // Raised before the new coroutine starts, so older ones see a different number after their
    // next wait and stop, while the new one carries on.
    ++fillGeneration_;
    SetFillWidth(0.0f);
    fillWidth = 0.0f;
    increase = false;
    StartCoroutine(RefreshProgress());
}

void ActivityBar::ResetAll() {
    toWin = 0;
    winned = 0;
    Reset();
}

void ActivityBar::SetTrigger(const char* clear, const char* set) {
    if (!animator) return;
    // The opposite trigger is cleared first, as one still pending could fire later and undo this
    // one.
    animator->ResetTrigger(clear);
    animator->SetTrigger(set);
}

void ActivityBar::Show() { SetTrigger("down", "up"); }

void ActivityBar::Hide() { SetTrigger("up", "down"); }

void ActivityBar::HideInmediatily() { SetTrigger("up", "down_fast"); }

void ActivityBar::SetWhiteBar() {
    if (!rectBarRange) return;
    if (auto* img = rectBarRange->GetComponent<engine::Image>()) {
        img->color = engine::Color(1.0f, 1.0f, 1.0f, img->color.a);
    }
}

void ActivityBar::SetBlackBar() {
    if (!rectBarRange) return;
    if (auto* img = rectBarRange->GetComponent<engine::Image>()) {
        img->color = engine::Color(0.0f, 0.0f, 0.0f, img->color.a);
    }
}

void ActivityBar::AddRing() {
    engine::RectTransform* rect = engine::RectTransform::Create("Ring", ringsParent.get());
    // Rings are half as high as the bar, so heightBar must have been set by SetBarUI.
    rect->SetSizeDelta({heightBar * 0.5f, heightBar * 0.5f});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = ringTemplate.sprite;
    auto* ring = rect->gameObject()->AddComponent<ActivityBarRing>();
    ring->lifeTime = ringTemplate.lifeTime;
    ring->sizeInc = ringTemplate.sizeInc;
    ring->img = engine::Ref<engine::Image>(image);
}

void ActivityBar::SetFillWidth(float width) {
    if (!rectBarFilled) return;
    rectBarFilled->SetSizeDelta({width, rectBarFilled->anchorMin().y});
}

engine::Routine ActivityBar::RefreshProgress() {
    // Overlapping changes add up: each animation moves the fill by its own share only, and a
    // reset ends the animations that were running.
    const int generation = fillGeneration_;
    // Duration and distance are copied before the first wait, because a later change overwrites
    // the shared fields while this animation still runs.
    const float duration = increase ? fillTime : restFillTime;
    const float add = fillWidth;
    if (rectBarFilledProceduralImage) {
        rectBarFilledProceduralImage->color = engine::Color(0.29803923f, 0.5686275f, 1.0f, 1.0f);
    }
    float applied = 0.0f;
    // Moves the fill by what is new since the last call: shares of 40 and then 100 add 40 and then
    // 60. Reading the current width each time leaves room for other animations moving the same
    // bar.
    auto moveTo = [&](float share) {
        SetFillWidth((rectBarFilled ? rectBarFilled->sizeDelta().x : 0.0f) + share - applied);
        applied = share;
    };
    float t = 0.0f;
    while (t < duration) {
        t += engine::Time::deltaTime();
        moveTo(std::clamp(t / duration, 0.0f, 1.0f) * add);
        co_await engine::Wait::Frame();
        // Tested right after the wait, before the fill is touched again, so an ended animation
        // adds nothing to a bar that was reset.
        if (generation != fillGeneration_) co_return;
    }
    // Applies the whole distance when the duration is zero and the loop never runs; otherwise the
    // last step has already reached it.
    moveTo(add);
}

engine::Routine ActivityBar::DisplayRings() {
    // Waits as long as a fill animation takes, so the rings appear once the bar has moved.
    co_await engine::Wait::Seconds(fillTime);
    StartCoroutine(LauchRings());
}

engine::Routine ActivityBar::LauchRings() {
    // Two rings follow each other half a second apart; each gets its life time and growth from
    // ringTemplate.
    AddRing();
    co_await engine::Wait::Seconds(0.5f);
    AddRing();
    co_await engine::Wait::Seconds(0.5f);
}

}  // namespace vandoria
