/*
 * Draws an on/off switch and, for the screen-time type, carries a touch through to the stored
 * preference and the timer. TouchOption reads enabledCheckmark to pick the direction, so the flag
 * must match what is drawn.
 */
#include "parents/account/UICheckmarkEnabled.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/screentime/NuvixScreenTimer.h"

namespace vandoria {

ENGINE_COPYABLE(UICheckmarkEnabled);

namespace {
NuvixScreenTimer* Timer() { return DataManager::instance ? DataManager::instance->TIMER.get() : nullptr; }
}  // namespace

// Changes look and flag only, so a builder can show the stored state without writing the
// preference or starting the timer.
void UICheckmarkEnabled::SetEnabled() {
    enabledCheckmark = true;
    if (backgroud) backgroud->color = blueEnabled;
    if (checkmark) checkmark->SetActive(true);
}

void UICheckmarkEnabled::SetDisabled() {
    enabledCheckmark = false;
    if (backgroud) backgroud->color = greyDisabled;
    if (checkmark) checkmark->SetActive(false);
}

void UICheckmarkEnabled::TouchOption() {
    // Other types stop after the redraw.
    const bool breakTime = type == TYPE_CHECKMARK::BREAK_TIME;
    if (enabledCheckmark) {
        SetDisabled();
        if (!breakTime) return;
        engine::PlayerPrefs::SetInt(DataManager::USER_TIME_LIMIT, 2);
        if (NuvixScreenTimer* timer = Timer()) timer->Stop();
    } else {
        SetEnabled();
        if (!breakTime) return;
        engine::PlayerPrefs::SetInt(DataManager::USER_TIME_LIMIT, 1);
        if (NuvixScreenTimer* timer = Timer()) timer->Play();
    }
}

}  // namespace vandoria
