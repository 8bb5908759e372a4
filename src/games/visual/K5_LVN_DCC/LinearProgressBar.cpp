/*
 * Moves a displayed percentage toward a target at a steady rate and writes it to a label and a
 * filled image. Setters just change the target and raise go; Update does the moving and lowers go
 * on arrival.
 */
#include "games/visual/K5_LVN_DCC/LinearProgressBar.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria::K5_LVN_DCC_Scripts {

ENGINE_COPYABLE(LinearProgressBar);

void LinearProgressBar::Start() {
    if (textIndicator && !textComponent) textComponent = textIndicator->GetComponent<engine::Text>();
    if (loadingBar && !imageBar) imageBar = loadingBar->GetComponent<engine::Image>();
}

void LinearProgressBar::Update() {
    if (go) {
        const float step = speed * engine::Time::deltaTime();
        // Overshoot is cut to the target. At 60 a second, 0 to 40 takes two thirds of a second.
        // When already equal, the other branch steps below and snaps straight back.
        if (currentAmount < targetAmount) {
            currentAmount += step;
            if (currentAmount >= targetAmount) {
                currentAmount = targetAmount;
                go = false;
            }
        } else {
            currentAmount -= step;
            if (currentAmount <= targetAmount) {
                currentAmount = targetAmount;
                go = false;
            }
        }
    }
    if (textComponent) {
        textComponent->text = "  " + std::to_string(static_cast<int>(currentAmount)) + " %";
        textComponent->color = currentAmount >= 60.0f ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
    if (imageBar) imageBar->SetFillAmount(currentAmount / 100.0f);
}

void LinearProgressBar::SetProgress(float x) {
    targetAmount = x;
    go = true;
}

void LinearProgressBar::AddProgress(float x) {
    targetAmount += x;
    // Sums above 99.5 become 100, absorbing rounding in added steps and capping the target.
    if (targetAmount > 99.5f) targetAmount = 100.0f;
    go = true;
}

}  // namespace vandoria::K5_LVN_DCC_Scripts
