#pragma once
// Binds horizontal finger swipes to the carousel: a finger moving left brings the next house
// (MoveRight), a finger moving right the previous one (MoveLeft). Vertical swipes are ignored.
#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

namespace vandoria {

class UIMenuHousesSwipe;

class HousesSwipeGestures : public engine::Behaviour {
public:
    engine::Ref<UIMenuHousesSwipe> carousel;

    // Called when enabled / disabled: (un)subscribes to finger swipes.
    void OnEnable() override;
    void OnDisable() override;

    void OnSwipe(const engine::SwipeEvent& swipe);

private:
    int listener_ = 0;
};

}  // namespace vandoria
