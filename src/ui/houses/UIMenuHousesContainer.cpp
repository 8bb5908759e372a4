/*
 * Slides a house one step per frame in local space, between its resting place and a point in
 * front. MoveToFront and MoveToBack only set the goal and the flags; Update does the moving and
 * drops the flag on arrival.
 */
#include "ui/houses/UIMenuHousesContainer.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(UIMenuHousesContainer);

namespace {

constexpr float ARRIVED = 1e-10f;  // squared distance

// Returns true only when t is already at the target: a last short step snaps there and still
// returns false, so the flag falls one frame later. With 0.25 to go and a step of 0.1, two full
// steps are followed by the snap.
bool StepTowards(engine::Transform* t, const engine::Vector3& target, float step) {
    const engine::Vector3 at = t->localPosition;
    const engine::Vector3 d(target - at);
    const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
    if (sq < ARRIVED) return true;
    const float len = d.magnitude();
    t->localPosition = len <= step ? target : engine::Vector3(at + d * (step / len));
    return false;
}

}  // namespace

void UIMenuHousesContainer::Start() {
    lastPosition = transform()->localPosition;
    stepToFront = speedFront * engine::Time::deltaTime();
    stepToBack = speedBack * engine::Time::deltaTime();
}

void UIMenuHousesContainer::Update() {
    if (goFront) {
        if (StepTowards(transform(), vectorToFront, stepToFront)) goFront = false;
    } else if (goBack) {
        if (StepTowards(transform(), lastPosition, stepToBack)) goBack = false;
    }
}

void UIMenuHousesContainer::MoveToFront() {
    // The house must already stand in its carousel slot, because this position is where MoveToBack
    // returns it.
    lastPosition = transform()->localPosition;
    vectorToFront = engine::Vector3(lastPosition.x, -0.5f, 5.0f);
    goFront = true;
    goBack = false;
    inFront = true;
}

void UIMenuHousesContainer::MoveToBack() {
    const float sq =
        lastPosition.x * lastPosition.x + lastPosition.y * lastPosition.y + lastPosition.z * lastPosition.z;
    if (sq < ARRIVED) return;
    goFront = false;
    goBack = true;
    inFront = false;
}

}  // namespace vandoria
