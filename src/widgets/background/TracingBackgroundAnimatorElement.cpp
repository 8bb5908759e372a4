/*
 * Moves one element of the background cloud. Start picks a random place, phase and speed within
 * the parent animator's limits. FixedUpdate then turns a target point round the centre, pulses the
 * scale and eases the element after the target. During the pull-in the animator writes target and
 * scale, and only the easing goes on here.
 */
#include "widgets/background/TracingBackgroundAnimatorElement.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "widgets/background/TracingBackgroundAnimator.h"

namespace vandoria {

ENGINE_COPYABLE(TracingBackgroundAnimatorElement);

namespace {
constexpr float TWO_PI = 6.28318530718f;
}

void TracingBackgroundAnimatorElement::Start() {
    scaleArgument = engine::Random::Range(0.0f, TWO_PI);
    parent = GetComponentInParent<TracingBackgroundAnimator>();
    engine::Transform* t = transform();
    // Taken before the random enlargement, so the pulse builds on the original size.
    initScale = t->localScale;
    const float increase = parent ? parent->scaleIncrease : 0.0f;
    t->localScale = t->localScale * (increase * engine::Random::value() + 1.0f);
    const float phi = engine::Random::Range(0.0f, TWO_PI);
    const float r = parent ? engine::Random::Range(parent->minDistance, parent->range) : 0.0f;
    undampedPosition = engine::Vector3(std::cos(phi) * r, std::sin(phi) * r, 0.0f);
    t->localPosition = undampedPosition;
    // The sign decides which way the element circles.
    velocityFactor = engine::Random::Range(-1.0f, 1.0f);
}

void TracingBackgroundAnimatorElement::FixedUpdate() {
    if (!parent) return;
    engine::Transform* t = transform();
    const float dt = engine::Time::fixedDeltaTime();
    if (!parent->goBack) {
        // The cosine is mapped to 0..1, so the pulse adds between 0 and scaleIncrease.
        const float pulse = parent->scaleIncrease * (std::cos(scaleArgument) * 0.5f + 0.5f);
        t->localScale = initScale + engine::Vector3(pulse, pulse, pulse);
        scaleArgument += dt * parent->scaleVelocity;
        const float k = parent->velocityFactor * velocityFactor * dt;
        const engine::Vector3 u = undampedPosition;
        // A small turn about the centre: with k = 0.002, (1, 0) becomes (1, -0.002).
        undampedPosition = engine::Vector3(u.x + k * u.y, u.y - k * u.x, u.z);
    }
    // At 0.1 each step closes a tenth of the gap, leaving 0.9, then 0.81. The clamp prevents
    // overshooting.
    const float damping = engine::Mathf::Clamp01(parent->dampingFactor);
    t->localPosition = t->localPosition + (undampedPosition - t->localPosition) * damping;
}

}  // namespace vandoria
