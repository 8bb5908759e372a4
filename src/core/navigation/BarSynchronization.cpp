#include "core/navigation/BarSynchronization.h"

#include <cmath>

#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"

namespace vandoria {

std::string BarSynchronization::Label(float amount) {
    if (amount > 99.5f) return " 100 %";
    // Fixed-point text with no decimals rounds halves away from zero.
    return "  " + std::to_string(static_cast<long>(std::round(amount))) + " %";
}

void BarSynchronization::Awake() {
    if (textIndicator) textIndicator->text = "   0 %";
}

void BarSynchronization::Update() {
    if (go) {
        if (currentAmount < targetAmount) {
            currentAmount += speed * engine::Time::deltaTime();
            if (currentAmount >= targetAmount) {
                currentAmount = targetAmount;
                go = false;
            }
        }
        if (textIndicator) {
            textIndicator->text = Label(currentAmount);
            textIndicator->color = currentAmount >= 60.0f ? LABEL_GREY : engine::Color::white();
        }
        if (currentAmount >= 100.0f && !ready) {
            ready = true;
            if (auto* vm = ViewManager::instance) {
                vm->needSynch = false;
                if (loadSceneOnComplete) vm->LoadScene(vm->newScene);
            }
        }
    }
    if (rectBarRange && rectBarToFill) {
        const float width = rectBarRange->rect().width * currentAmount / 100.0f;
        rectBarToFill->SetSizeDelta(engine::Vector2(width, rectBarToFill->anchorMin().y));
    }
}

}  // namespace vandoria
