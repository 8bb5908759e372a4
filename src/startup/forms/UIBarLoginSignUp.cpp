/*
 * Moves a displayed percentage toward a requested one at a steady rate and redraws the label and
 * the fill from it. SetProgress and AddProgress change just the target and raise `go`; Update does
 * the moving and drops `go` on arrival.
 */
#include "startup/forms/UIBarLoginSignUp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(UIBarLoginSignUp);

void UIBarLoginSignUp::SetProgress(float cant) {
    targetAmount = cant;
    go = true;
}

void UIBarLoginSignUp::AddProgress(float cant) {
    targetAmount += cant;
    go = true;
}

std::string UIBarLoginSignUp::Label(float amount) {
    const int percent = static_cast<int>(std::lround(std::clamp(amount, 0.0f, 100.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%4d %%", percent);
    return text;
}

void UIBarLoginSignUp::Start() {
    currentAmount = targetAmount = 0.0f;
    if (textIndicator) textIndicator->text = Label(0.0f);
}

void UIBarLoginSignUp::Update() {
    if (go) {
        const float step = speed * engine::Time::deltaTime();
        if (currentAmount <= targetAmount) {
            currentAmount += step;
            // Landing exactly on the target prevents overshoot: at speed 100 a frame of 0.02 s
            // steps by 2, so 49 with target 50 becomes 51 and is set back to 50.
            if (currentAmount >= targetAmount) currentAmount = targetAmount, go = false;
        } else {
            currentAmount -= step;
            if (currentAmount <= targetAmount) currentAmount = targetAmount, go = false;
        }
    }
    if (textIndicator) {
        textIndicator->text = Label(currentAmount);
        textIndicator->color = currentAmount >= 60.0f ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white();
    }
    // Nothing here clears `ready`, so a lower target later leaves it set.
    if (currentAmount >= 100.0f) ready = true;
    if (rectBarToFill && rectBarRange) {
        // A range 400 wide at 25 percent gives a fill 100 wide.
        const float w = rectBarRange->rect().width * currentAmount / 100.0f;
        rectBarToFill->SetSizeDelta({w, rectBarToFill->anchorMin().y});
    }
}

}  // namespace vandoria
