/*
 * Turns an object between two orientations with coroutines. Awake stores the start angles that
 * both turns depend on, Start begins the forward turn, and the restart methods stop the coroutine
 * held in rotating before storing a new one there, so that two turns don't compete for the
 * rotation.
 */
#include "widgets/scene/AnimateInitRotation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(AnimateInitRotation);

void AnimateInitRotation::Awake() {
    t = transform();
    initialRotation = transform()->eulerAngles();
}

void AnimateInitRotation::Start() {
    StopCoroutine(rotating);
    rotating = StartCoroutine(Rotate());
}

void AnimateInitRotation::RestartRotationAnimation() {
    transform()->SetEulerAngles(initialRotation);
    StopCoroutine(rotating);
    rotating = StartCoroutine(Rotate());
}

void AnimateInitRotation::RestartToInitialRotationAnimated(float animationDuration) {
    StopCoroutine(rotating);
    rotating = StartCoroutine(RotateToInitialValue(animationDuration));
}

Routine AnimateInitRotation::Rotate() {
    float u = 0.0f;
    while (u < 1.0f) {
        // A duration of 0 or less finishes in one step. With duration 1 and frames of 0.4 s, u
        // goes 0.4, 0.8, 1.2; the clamp below keeps the last step from passing the target.
        u += duration > 0.0f ? Time::deltaTime() / duration : 1.0f;
        const float l = Mathf::Clamp(LerpUtils::Lerp(u, rotationType), 0.0f, 1.0f);
        // Angle by angle, as numbers.
        transform()->SetEulerAngles(initialRotation + (rotation - initialRotation) * l);
        co_await Wait::Frame();
    }
    if (destroyScriptOnFinish) Destroy(this);
}

Routine AnimateInitRotation::RotateToInitialValue(float animationDuration) {
    // Both ends are fixed before the loop, so each step blends from the same start, not from the
    // last frame's result.
    const Quaternion from = transform()->rotation(), to = Quaternion::Euler(initialRotation);
    float u = 0.0f;
    while (u < 1.0f) {
        u += animationDuration > 0.0f ? Time::deltaTime() / animationDuration : 1.0f;
        transform()->SetRotation(Quaternion::Slerp(from, to, LerpUtils::EaseOut(u)));
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
