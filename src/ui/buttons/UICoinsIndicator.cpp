/*
 * Shows a child's coin count and fits the counter to its length. While enabled, a routine looks
 * once a second for a current child and makes the first fill; after that doneSet holds it back,
 * and later changes reach the screen through RefreshCoins.
 */
#include "ui/buttons/UICoinsIndicator.h"

#include <string>

#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/hud/UIAvatarWorldView.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(UICoinsIndicator);

namespace {

ZukaChild* ShownChild() {
    if (DataManager::schoolMode) return ChildrenManager::currentStudent();
    return ChildrenManager::currentZukaChild();
}

}  // namespace

void UICoinsIndicator::OnEnable() { fill_ = StartCoroutine(Fill()); }

// doneSet is left as it is, so a filled indicator is not filled again at the next enable.
void UICoinsIndicator::OnDisable() { StopCoroutine(fill_); }

engine::Routine UICoinsIndicator::Fill() {
    while (true) {
        if (!doneSet && ChildrenManager::currentZukaChild() && !API::disconnect) SetDataCoins();
        co_await engine::Wait::Seconds(1.0f);
    }
}

void UICoinsIndicator::SetDataCoins() {
    const bool school = DataManager::instance && DataManager::instance->FromSchool();
    if (school ? ChildrenManager::currentStudent() != nullptr : ChildrenManager::currentZukaChild() != nullptr)
        RefreshCoins();
    doneSet = true;
}

void UICoinsIndicator::RefreshCoins() {
    const ZukaChild* child = ShownChild();
    // Without a child the counter shows 0.
    const int coins = child ? child->coins : 0;
    // The text is written first because the counter's size is worked out from its length.
    if (textNumbersCoins) textNumbersCoins->text = std::to_string(coins);
    // The activity host's count follows this one when the activity subsystem is present.
    ReviewSizeCoinCounter();
}

void UICoinsIndicator::ReviewSizeCoinCounter() {
    if (!coinCounter) return;
    const float h = coinCounter->sizeDelta().y;
    if (inMain) {
        // The top bar uses 57.3 or 90% of the avatar's container, whichever is smaller: a
        // container of 60 gives 54.
        float width = 57.3f;
        if (ViewManager::instance)
            if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && bar->avatar) {
                const float room = 0.9f * bar->avatar->SIZE_CONTAINER;
                if (room < 57.3f) width = room;
            }
        coinCounter->SetSizeDelta({width, h});
        return;
    }
    const std::string digits = textNumbersCoins ? textNumbersCoins->text : std::string("0");
    // Five characters fit the initial width; each further one widens the counter and shifts it.
    // With the defaults, 1234567 has two extra, giving a width of 273.69 at x 48.1.
    const int extra = static_cast<int>(digits.size()) - 5;
    if (extra > 0) {
        coinCounter->SetSizeDelta({initWidthCoinCounter + numberWidthMeasure * extra, h});
        coinCounter->SetAnchoredPosition({initPosXCoinCounter + numberPosXMeasure * extra, initPosYCoinCounter});
    } else {
        // Brings the initial size and place back when the number gets shorter again.
        coinCounter->SetSizeDelta({initWidthCoinCounter, h});
        coinCounter->SetAnchoredPosition({initPosXCoinCounter, initPosYCoinCounter});
    }
}

// Raises only the shown text, one coin at a time; it does nothing when current has already reached
// target.
engine::Routine UICoinsIndicator::SetTextCoinsProgressively(int current, int target) {
    const float wait = static_cast<float>(current - target) * 0.25f;
    while (current < target) {
        ++current;
        if (textNumbersCoins) textNumbersCoins->text = std::to_string(current);
        if (wait > 0.0f)
            co_await engine::Wait::Seconds(wait);
        else
            co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
