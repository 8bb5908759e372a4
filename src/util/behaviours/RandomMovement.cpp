/*
 * Moves the object in repeated legs governed by `interpolator`. At 1 or more, Update draws a
 * destination and a duration, takes the current position as the start and resets progress to 0;
 * the same call then makes the first step. Marker supplies the destination object on demand, and
 * the turner is pointed at it by Start and Reset.
 */
#include "util/behaviours/RandomMovement.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/behaviours/RotateTowards.h"

namespace vandoria {

ENGINE_COPYABLE(RandomMovement);

using namespace engine;

Transform* RandomMovement::Marker() {
    if (!targetPositioner) {
        targetPositioner =
            GameObject::Create(gameObject()->name + " - Movement Target", transform()->parent())->transform();
        // One made again mid-move shows the move's destination.
        if (interpolator < 1) targetPositioner->SetPosition(destination_);
    }
    return targetPositioner.get();
}

void RandomMovement::LookAtMarker() {
    if (turner_) turner_->target = Marker();
}

void RandomMovement::Start() {
    // The span is taken once, so animateSpeed and both speeds must be set before the first frame.
    if (animateSpeed) span_ = maxSpeed - minSpeed;
    // The marker must be there whenever the object moves, turner or not.
    Marker();
    if (rotates) {
        turner_ = GetComponent<RotateTowards>();
        LookAtMarker();
    }
}

void RandomMovement::Update() {
    Transform* marker = Marker();
    if (interpolator >= 1) {
        // Separate statements fix the order of the draws as x, y, z; as constructor arguments
        // their order would be unspecified.
        const float x = Random::Range(minRange.x, maxRange.x);
        const float y = Random::Range(minRange.y, maxRange.y);
        const float z = Random::Range(minRange.z, maxRange.z);
        const Vector3 point(x, y, z);
        if (keepOnPoint) {
            // Setting the local position and reading back the world one applies the parent's
            // transform. The destination then stays fixed in the world for this leg, even if the
            // parent moves.
            marker->localPosition = point;
            destination_ = marker->position();
        } else {
            destination_ = point;
            marker->SetPosition(point);
        }
        start_ = transform()->position();
        interpolator = 0;
        duration_ = Random::Range(minDuration, maxDuration);
    }
    // A move of no duration arrives at once.
    interpolator = duration_ > 0 ? interpolator + Time::deltaTime() / duration_ : 1.0f;
    const float curve = LerpUtils::Lerp(interpolator, movementType);
    transform()->SetPosition(start_ + (destination_ - start_) * Mathf::Clamp01(curve));
    // With speeds 0 to 1, a curve value of 0.25 sends 0.75.
    if (animateSpeed && animator && !parameterName.empty()) animator->SetFloat(parameterName, maxSpeed - span_ * curve);
}

void RandomMovement::Reset() {
    // Progress of 1 makes the next Update draw a destination, starting from wherever the object is
    // then.
    interpolator = 1;
    LookAtMarker();
}

}  // namespace vandoria
