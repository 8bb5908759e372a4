/*
 * Watches one numbered option for a touch and decides the gate's outcome. The pointer handlers
 * only record the touch and its start time; a polling coroutine reads them and starts
 * CorrectFinish after a long enough hold, or WrongFinish as soon as it sees a wrong option
 * touched. Both reach the gate's window, through the matrix or the view service, to close it.
 */
#include "parents/gate/UIParentAccessMatrixButton.h"

#include <string>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/data/DataManager.h"
#include "core/screentime/NuvixScreenTimer.h"
#include "core/view/ViewManager.h"
#include "parents/gate/UIParentAccessMatrix.h"
#include "parents/gate/UIParentsAccess.h"

namespace vandoria {

ENGINE_COPYABLE(UIParentAccessMatrixButton);

void UIParentAccessMatrixButton::OnEnable() { poll_ = StartCoroutine(UpdateCR()); }

void UIParentAccessMatrixButton::OnDisable() {
    // The handle is cleared after stopping, so a later OnEnable starts one fresh poll.
    if (poll_) StopCoroutine(poll_);
    poll_ = {};
}

void UIParentAccessMatrixButton::OptionDown() {
    touching = true;
    timeStart = engine::Time::time();
}

void UIParentAccessMatrixButton::OptionUp() {
    touching = false;
    // Cleared on release, so the next press on a wrong option can close the gate again.
    wrongRunnig = false;
    Paint(normalButton);
}

void UIParentAccessMatrixButton::SetNumber(int n) {
    if (textOption) textOption->text = std::to_string(n);
}

void UIParentAccessMatrixButton::Paint(const engine::Color& c) {
    if (imgButton) imgButton->color = c;
}

engine::Routine UIParentAccessMatrixButton::UpdateCR() {
    while (true) {
        if (touching) {
            Paint(touchingButton);
            if (isCorrect) {
                // The hold is tested every 0.1 s, so 1.5 s is noticed up to about one poll late.
                // The done flag stops later polls from starting a second finish while the first
                // one waits.
                if (engine::Time::time() - timeStart >= HOLD_SECONDS && !done) StartCoroutine(CorrectFinish());
            } else {
                StartCoroutine(WrongFinish());
            }
        }
        co_await engine::Wait::Seconds(POLL_SECONDS);
    }
}

engine::Routine UIParentAccessMatrixButton::CorrectFinish() {
    if (ViewManager::instance) ViewManager::instance->PlayCorrectSound();
    // Set before the wait, which at 0.2 s is longer than a poll interval.
    done = true;
    co_await engine::Wait::Seconds(0.2f);
    // Looked up after the wait; without a matrix or gate only the button's own state is reset.
    UIParentsAccess* gate = matrix ? matrix->uIParentsAccess.get() : nullptr;
    if (gate) {
        gate->HideAccessParent();
        switch (gate->currentTypeAccess) {
            case TYPE_ACCESS::PARENT_SECTION: gate->GoToParentsArea(); break;
            case TYPE_ACCESS::TIME_LIMI:
                if (ViewManager::instance)
                    if (auto* window = LinkOf<TimeLimitWindowLink>(ViewManager::instance->uIWindowsTimeLimitAdvice))
                        window->HideWindowsTimeLimit();
                // In the time-limit case the notice window is hidden first and the screen timer is
                // then reset.
                if (DataManager::instance && DataManager::instance->TIMER) DataManager::instance->TIMER->Reset();
                break;
        }
    }
    touching = false;
    done = false;
    Paint(normalButton);
}

engine::Routine UIParentAccessMatrixButton::WrongFinish() {
    if (ViewManager::instance) {
        ViewManager::instance->PlayWrongSound();
        if (auto* gate = dynamic_cast<UIParentsAccess*>(ViewManager::instance->uIParentsAccess.get()))
            gate->PlayWrongAnim();
    }
    // The closing part runs once per press; wrongRunnig stays set until the pointer is released.
    if (!wrongRunnig) {
        wrongRunnig = true;
        if (matrix && matrix->uIParentsAccess) matrix->uIParentsAccess->HideAccessParent();
        co_await engine::Wait::Seconds(0.5f);
    }
    touching = false;
    Paint(normalButton);
}

}  // namespace vandoria
