/*
 * Changes the uniform scale of an object in steps, driven by two flags that Update polls each
 * frame. The public starters only set the flags, and the frame step does the moving. It reads the
 * live scale back from the transform, so a scale set elsewhere is picked up on the next step. The
 * origin has to be settled before growth starts, because growing first snaps to it.
 */
#include "ui/effects/AnimateScaleUpDown.h"

#include "engine/math/Math.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(AnimateScaleUpDown);

using engine::Mathf;

void AnimateScaleUpDown::Awake() {
    t = transform();
    if (fromZero)
        SetZeroScale();
    else
        scaleSizeOrigin = t->localScale.x;
}

float AnimateScaleUpDown::CurrentScale() const { return t ? t->localScale.x : transform()->localScale.x; }

void AnimateScaleUpDown::Write(float s, float direction) {
    newScale = s;
    change = direction;
    SetScale(s);
}

void AnimateScaleUpDown::Update() {
    const float dt = engine::Time::deltaTime();
    if (goToTarget) {
        const float s = CurrentScale();
        if (s < scaleSizeTarget) {
            // With 0.25 s and a frame of 0.02 s the step is 0.08. A time of zero or less makes the
            // step as large as the target, so growth from zero ends in one frame and nothing is
            // divided by zero.
            const float step = secondsToTarget > 0.0f ? dt / secondsToTarget : scaleSizeTarget;
            Write(Mathf::Clamp(s + step, 0.0f, scaleSizeTarget), 1.0f);
        } else {
            if (s > scaleSizeTarget) SetScale(scaleSizeTarget);
            goToTarget = false;
        }
    }
    if (goToOrigin) {
        const float s = CurrentScale();
        // The shrink runs until it has passed the origin: from 1.04 a step of 0.08 writes 0.96,
        // and the next frame snaps to an origin of 1 and clears the flag.
        if (s >= scaleSizeOrigin) {
            const float step = secondsToOrigin > 0.0f ? dt / secondsToOrigin : scaleSizeTarget + 1.0f;
            Write(Mathf::Clamp(s - step, 0.0f, scaleSizeTarget), -1.0f);
        } else {
            goToOrigin = false;
            SetScale(scaleSizeOrigin);
        }
    }
}

void AnimateScaleUpDown::SetZeroScale() {
    scaleSizeOrigin = 0.0f;
    SetScale(0.0f);
}

void AnimateScaleUpDown::SetScale(float s) {
    // Before Awake has stored the transform, it is looked up on the spot.
    engine::Transform* tr = t ? t : transform();
    tr->localScale = engine::Vector3(s, s, s);
}

void AnimateScaleUpDown::SetNormalScale() { SetScale(scaleSizeOrigin); }

void AnimateScaleUpDown::SetAnimToTarget() {
    SetNormalScale();
    goToTarget = true;
    goToOrigin = false;
}

void AnimateScaleUpDown::SetAnimToOrigin() {
    goToTarget = false;
    goToOrigin = true;
}

void AnimateScaleUpDown::PlayBothAnimations() { StartCoroutine(BothAnimations()); }

engine::Routine AnimateScaleUpDown::BothAnimations() {
    SetAnimToTarget();
    co_await engine::Wait::Seconds(secondsToTarget);
    SetAnimToOrigin();
}

}  // namespace vandoria
