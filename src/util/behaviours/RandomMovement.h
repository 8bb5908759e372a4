#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include "util/math/LerpUtils.h"

namespace vandoria {

class RotateTowards;

// Wanders: moves the object from where it is to a random point of the box
// [minRange, maxRange] along an easing curve, over a random duration, then picks the next
// point. A marker object shows the destination (created when none is set); with `rotates`
// the object's RotateTowards looks at it.
class RandomMovement : public engine::Behaviour {
public:
    LERP_TYPE movementType = LERP_TYPE::LINEAR;
    engine::Vector3 minRange, maxRange;
    float minDuration = 1, maxDuration = 1;
    // The point is the marker's local position (around the marker's parent) rather than a world one.
    bool keepOnPoint = false;
    engine::Ref<engine::Transform> target;            // the marker's parent the scene may set up
    engine::Ref<engine::Transform> targetPositioner;  // the destination marker
    bool animateSpeed = false;
    engine::Ref<engine::Animator> animator;
    float minSpeed = 0, maxSpeed = 1;
    std::string parameterName;  // the animator's float: fast at a move's start, slow at its end
    bool rotates = false;

    float interpolator = 1;  // progress of the move, 1 when a new one is due

    // Called before the first frame: the speed span, the marker and the turner.
    void Start() override;
    // Called each frame: a step of the move, or a new destination.
    void Update() override;
    // Forces a new move on the next frame.
    void Reset();

    engine::Vector3 destination() const { return destination_; }

private:
    // The marker, made "<name> - Movement Target" under the object's parent when missing.
    engine::Transform* Marker();
    void LookAtMarker();

    engine::Ref<RotateTowards> turner_;
    engine::Vector3 start_, destination_;
    float duration_ = 1, span_ = 0;
};

}  // namespace vandoria
