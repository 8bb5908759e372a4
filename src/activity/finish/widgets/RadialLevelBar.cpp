/*
 * Animates a ring over one quarter or the whole range with the shared StepRadialRing, then changes
 * the bar's look when the count reaches 100.
 */
#include "activity/finish/widgets/RadialLevelBar.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"

#include "activity/finish/widgets/NewRadialLevelBar.h"

namespace vandoria {

ENGINE_COPYABLE(RadialLevelBar);

void RadialLevelBar::SetValuesByLevel(int level) {
    if (level >= 1 && level <= 4) {
        // Level 2 counts from 25 to 50.
        currentAmount = 25.0f * static_cast<float>(level - 1);
        targetAmount = 25.0f * static_cast<float>(level);
    }
    go = true;
}

void RadialLevelBar::SetValuesToCompleted() {
    currentAmount = 0.0f;
    targetAmount = 100.0f;
    go = true;
}

void RadialLevelBar::Update() {
    if (StepRadialRing(currentAmount, targetAmount, speed, go, textIndicator.get(), imgLoadingBar.get())) {
        // The exact comparison works because the step assigns the target itself once it is within
        // 1 of it.
        if (currentAmount == 100.0f) {
            if (loadingBar) {
                if (auto* image = loadingBar->gameObject()->GetComponent<engine::Image>()) {
                    image->color = engine::Color::yellow();
                }
            }
            if (rings) rings->SetActive(true);
        }
        if (static_cast<int>(std::floor(currentAmount)) == 100) SetEnabled(false);
    }
    // Written on frames without a count too, so the fill follows currentAmount even while go is
    // false.
    if (imgLoadingBar) imgLoadingBar->SetFillAmount(currentAmount / 100.0f);
}

}  // namespace vandoria
