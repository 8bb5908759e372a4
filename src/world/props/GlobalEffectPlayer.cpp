/*
 * A tap starts the effects at once and raises startAnimation, which makes Update launch a back
 * step and a delayed home step per frame. The first delayed step to finish lowers the flag, and
 * those still waiting complete the return.
 */
#include "world/props/GlobalEffectPlayer.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "world/props/PropRecoil.h"

namespace vandoria {

ENGINE_COPYABLE(GlobalEffectPlayer);

void GlobalEffectPlayer::Awake() { m_animation = GetComponent<engine::Animation>(); }

void GlobalEffectPlayer::Start() {
    if (parentObject) {
        initialPos = parentObject->transform()->position();
        posMultiplier = PropRecoil::BACK;
        newPos = initialPos - posMultiplier;
    }
    // A clip with no Animation component is reported, but the recoil points are already set, so
    // particles and recoil still work.
    if (!m_animation && animationToPlay) {
        engine::Debug::LogError(" >>>> Asset " + name() +
                                " Requires Animation Component because animation clips were configured.");
        return;
    }
    if (m_animation && animationToPlay) {
        // The clip is added to the component before it becomes the default that a tap plays.
        m_animation->AddClip(animationToPlay, animationToPlay->name);
        m_animation->clip = animationToPlay;
    }
}

void GlobalEffectPlayer::Update() {
    if (!startAnimation || !parentObject) return;
    StartCoroutine(AnimationBack());
    StartCoroutine(AnimationForward());
}

engine::Routine GlobalEffectPlayer::AnimationBack() {
    if (parentObject) PropRecoil::Step(parentObject->transform(), newPos, velocityStart);
    co_await engine::Wait::Frame();
}

engine::Routine GlobalEffectPlayer::AnimationForward() {
    co_await engine::Wait::Seconds(PropRecoil::FORWARD_DELAY);
    if (parentObject) PropRecoil::Step(parentObject->transform(), initialPos, velocityStart);
    startAnimation = false;
    co_await engine::Wait::Frame();
}

void GlobalEffectPlayer::OnMouseDown() {
    startAnimation = true;
    for (const auto& p : particlesToPlay)
        if (p) p->Play();
    // Play does not depend on animationToPlay, so a component without a configured clip is also
    // told to play.
    if (m_animation) m_animation->Play();
}

}  // namespace vandoria
