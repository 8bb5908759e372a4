/*
 * Animates a bar from zero up to a target percentage. Enabling the object resets the amount, takes
 * a target from random, child or school data and starts a coroutine that calls Step over and over.
 * Step moves currentAmount until it meets the target and then clears go, after which the bar is
 * left alone. Disabling stops the coroutine, and enabling again replays the fill.
 */
#include "parents/widgets/UIHouseBarProgress.h"

#include <string>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "backend/API.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIHouseBarProgress);

void UIHouseBarProgress::OnEnable() {
    ResetProgressBar();
    update_ = StartCoroutine(UpdateCR());
}

void UIHouseBarProgress::OnDisable() {
    if (update_) StopCoroutine(update_);
    update_ = {};
}

void UIHouseBarProgress::Start() {
    if (barProgress) barProgress->SetFillAmount(0.0f);
}

const char* UIHouseBarProgress::KeyName(keysInte key) {
    switch (key) {
        case keysInte::LIN: return "LIN";
        case keysInte::MAT: return "MAT";
        case keysInte::KIN: return "KIN";
        case keysInte::VIS: return "VIS";
        case keysInte::NAT: return "NAT";
        case keysInte::MUS: return "MUS";
        case keysInte::INTER: return "INTER";
        case keysInte::INTRA: return "INTRA";
    }
    return "";
}

void UIHouseBarProgress::ResetProgressBar() {
    if (barProgress) barProgress->SetFillAmount(0.0f);
    currentAmount = 0.0f;
    if (DataManager::schoolMode)
        SetInfoGeneralSchool();
    else
        SetInfoChild();
    go = true;
}

// Higher targets fill faster, which keeps durations close: 20 points at 15 per second take about
// 1.3 seconds, 100 at 70 about 1.4.
float UIHouseBarProgress::SpeedFor(float target) {
    if (target > 0.0f && target <= 25.0f) return 15.0f;
    if (target >= 26.0f && target <= 50.0f) return 30.0f;
    if (target >= 51.0f && target <= 75.0f) return 50.0f;
    return 70.0f;
}

void UIHouseBarProgress::SetSpeedByTarget() { speed = SpeedFor(targetAmount); }

void UIHouseBarProgress::TargetFrom(const IntelligenceDataChild* record) {
    if (!record) return;
    for (const Intelligence& inte : record->intelligences)
        if (inte.slug == KeyName(key)) {
            targetAmount = inte.completeness * 100.0f;
            SetSpeedByTarget();
            return;
        }
}

void UIHouseBarProgress::SetInfoChild() {
    if (API::disconnect) {
        // The upper bound is exclusive, so the target is a whole number from 10 to 99.
        targetAmount = static_cast<float>(engine::Random::Range(10, 100));
        SetSpeedByTarget();
        return;
    }
    if (!ChildrenManager::CurrentChild()) return;
    TargetFrom(ChildrenManager::inteCurrentZukaChild());
}

void UIHouseBarProgress::SetInfoGeneralSchool() { TargetFrom(&ChildrenManager::schoolIntelligenceData); }

void UIHouseBarProgress::Step(float dt) {
    // Remembered so that the step which reaches the target still draws the final value.
    const bool wasGoing = go;
    if (go) {
        if (currentAmount < targetAmount) {
            currentAmount += speed * dt;
            if (currentAmount >= targetAmount) {
                // At 39.9 with speed 30 and dt 0.02 the sum is 40.5, which is cut back to a target
                // of 40.
                currentAmount = targetAmount;
                go = false;
            }
        }
        // Also ends the fill at once for a target of zero, where the branch above adds nothing.
        if (currentAmount == targetAmount) {
            go = false;
            currentAmount = targetAmount == 0.0f ? 0.0f : currentAmount;
        }
    }
    if (wasGoing) {
        if (barProgress) barProgress->SetFillAmount(currentAmount / 100.0f);
        if (textProgress) textProgress->text = std::to_string(static_cast<int>(currentAmount)) + "%";
    }
}

engine::Routine UIHouseBarProgress::UpdateCR() {
    while (true) {
        Step(engine::Time::deltaTime());
        co_await engine::Wait::Seconds(STEP_SECONDS);
    }
}

}  // namespace vandoria
