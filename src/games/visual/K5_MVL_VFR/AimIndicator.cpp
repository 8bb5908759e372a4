/*
 * Turns the animator's state into the ring's look anew every frame, with a clock that restarts at
 * each change of state to time the fill and the shake.
 */
#include "games/visual/K5_MVL_VFR/AimIndicator.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

ENGINE_COPYABLE(AimIndicator);

void AimIndicator::Update() {
    if (!animator || !ring) return;
    const int state = animator->GetInteger("state");
    if (state != last_) {
        last_ = state;
        since_ = 0.0f;
    }
    since_ += engine::Time::deltaTime();
    float fill = 1.0f, shake = 0.0f;
    engine::Color c = idle;
    switch (state) {
        case -1:
            c = aiming;
            // With a dwell of 2, half a second gives 0.25; a dwell of zero gives a full ring
            // without dividing.
            fill = dwell > 0.0f ? since_ / dwell : 1.0f;
            break;
        case 1: c = right; break;
        case 2:
            c = wrong;
            if (since_ < 0.9f) shake = std::sin(since_ * 40.0f) * 12.0f;
            break;
        default: break;
    }
    ring->color = c;
    ring->SetFillAmount(fill);
    // Set in every state, so the ring returns to the centre after a shake.
    if (auto* r = ring->GetComponent<engine::RectTransform>()) r->SetAnchoredPosition(engine::Vector2(shake, 0.0f));
}

}  // namespace vandoria
