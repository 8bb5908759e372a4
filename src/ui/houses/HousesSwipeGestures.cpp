/*
 * Turns horizontal swipes into carousel steps while the component is enabled, keeping the
 * listener's id between the two calls.
 */
#include "ui/houses/HousesSwipeGestures.h"

#include "engine/scene/ObjectCopy.h"

#include "ui/houses/UIMenuHousesSwipe.h"

namespace vandoria {

ENGINE_COPYABLE(HousesSwipeGestures);

void HousesSwipeGestures::OnEnable() {
    // The lambda captures this, so OnDisable must remove it through the id stored here.
    listener_ = engine::Gestures::current().AddSwipeListener([this](const engine::SwipeEvent& s) { OnSwipe(s); });
}

void HousesSwipeGestures::OnDisable() { engine::Gestures::current().RemoveListener(listener_); }

void HousesSwipeGestures::OnSwipe(const engine::SwipeEvent& swipe) {
    if (!carousel) return;
    if (swipe.direction == engine::SwipeDirection::Left)
        carousel->MoveRight();
    else if (swipe.direction == engine::SwipeDirection::Right)
        carousel->MoveLeft();
}

}  // namespace vandoria
