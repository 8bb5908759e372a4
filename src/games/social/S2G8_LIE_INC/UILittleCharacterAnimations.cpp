/*
 * Makes a little figure hop by moving and scaling its transform in a coroutine, either with random
 * pauses or without a break. Start records the base pose, works out the top pose and begins one of
 * the two endless loops. AnimateMove and AnimateSporadicJump stop the running loop before starting
 * theirs, so two loops never write the transform at once.
 */
#include "games/social/S2G8_LIE_INC/UILittleCharacterAnimations.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/math/LerpUtils.h"

namespace vandoria {

ENGINE_COPYABLE(UILittleCharacterAnimations);

using engine::Vector3;

void UILittleCharacterAnimations::Start() {
    t = transform();
    basePosition = t->localPosition;
    baseScale = t->localScale;
    jumpPosition = basePosition + Vector3(0, jumpingDistance, 0);
    jumpScale = baseScale * scaleMultiplier;
    started_ = true;
    if (wantMove_)
        AnimateMove();
    else
        AnimateSporadicJump();
}

void UILittleCharacterAnimations::AnimateMove() {
    // Before Start the base pose is unknown, so the request is only remembered; Start acts on the
    // latest one.
    if (!started_) {
        wantMove_ = true;
        return;
    }
    if (jumpAnimation.IsRunning()) StopCoroutine(jumpAnimation);
    moving = true;
    jumpAnimation = StartCoroutine(AnimateMovingJump());
}

void UILittleCharacterAnimations::AnimateSporadicJump() {
    if (!started_) {
        wantMove_ = false;
        return;
    }
    if (jumpAnimation.IsRunning()) StopCoroutine(jumpAnimation);
    moving = false;
    jumpAnimation = StartCoroutine(AnimateJumping());
}

engine::Routine UILittleCharacterAnimations::Hop(float up, float down) {
    float e = 0.0f;
    while (e < up) {
        e += engine::Time::deltaTime();
        // The clamp stops a long frame from overshooting: with up at 0.25 and e at 0.3, the ratio
        // is held at 1 instead of 1.2.
        const float k = LerpUtils::EaseOut(engine::Mathf::Clamp01(e / up));
        t->localPosition = Vector3::Lerp(basePosition, jumpPosition, k);
        t->localScale = Vector3::Lerp(baseScale, jumpScale, k);
        co_await engine::Wait::Frame();
    }
    e = 0.0f;
    while (e < down) {
        e += engine::Time::deltaTime();
        const float k = LerpUtils::EaseIn(engine::Mathf::Clamp01(e / down));
        t->localPosition = Vector3::Lerp(jumpPosition, basePosition, k);
        t->localScale = Vector3::Lerp(jumpScale, baseScale, k);
        co_await engine::Wait::Frame();
    }
}

engine::Routine UILittleCharacterAnimations::AnimateJumping() {
    // A loop stopped in mid-hop leaves the figure raised and enlarged, so both loops begin by
    // restoring the base pose.
    t->localPosition = basePosition;
    t->localScale = baseScale;
    while (true) {
        co_await Hop(0.25f, 0.5f);
        co_await engine::Wait::Seconds(engine::Random::Range(minDelayToJump, maxDelayToJump));
    }
}

engine::Routine UILittleCharacterAnimations::AnimateMovingJump() {
    t->localPosition = basePosition;
    t->localScale = baseScale;
    while (true) co_await Hop(0.25f, 0.25f);
}

}  // namespace vandoria
