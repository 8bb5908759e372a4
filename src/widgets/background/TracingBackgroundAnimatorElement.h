#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TracingBackgroundAnimator;

// One copy in the animator's cloud: pulses, turns round the centre and follows its
// target with damping.
class TracingBackgroundAnimatorElement : public engine::Behaviour {
public:
    engine::Vector3 initScale;
    engine::Vector3 undampedPosition;
    engine::Ref<TracingBackgroundAnimator> parent;
    float velocityFactor = 0.0f;
    float scaleArgument = 0.0f;
    engine::Vector3 initGoBackPos;

    // Before the first frame: random phase, size, target and drift.
    void Start() override;
    // Each physics step: pulse and turn (unless pulling in), then follow the target.
    void FixedUpdate() override;
};

}  // namespace vandoria
