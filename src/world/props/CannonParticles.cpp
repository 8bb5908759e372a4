/*
 * A tap only raises startAnimation; Update then starts a back step and a delayed home step in each
 * frame until a delayed one lowers the flag. Home steps already waiting still run after that,
 * which carries the body back.
 */
#include "world/props/CannonParticles.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "world/props/PropRecoil.h"

namespace vandoria {

ENGINE_COPYABLE(CannonParticles);

void CannonParticles::Awake() { m_audio = GetComponent<engine::AudioSource>(); }

void CannonParticles::Start() {
    if (!parentObject) return;
    initialPos = parentObject->transform()->position();
    posMultiplier = PropRecoil::BACK;
    // Taken once at start, so a body moved later would still recoil around its old place.
    newPos = initialPos - posMultiplier;
}

void CannonParticles::Update() {
    if (!startAnimation || !parentObject) return;
    StartCoroutine(AnimationBack());
    StartCoroutine(AnimationForward());
}

engine::Routine CannonParticles::AnimationBack() {
    if (parentObject) PropRecoil::Step(parentObject->transform(), newPos, velocityStart);
    co_await engine::Wait::Frame();
}

engine::Routine CannonParticles::AnimationForward() {
    co_await engine::Wait::Seconds(PropRecoil::FORWARD_DELAY);
    // The body is tested again because it may have gone during the wait.
    if (parentObject) PropRecoil::Step(parentObject->transform(), initialPos, velocityStart);
    startAnimation = false;
    co_await engine::Wait::Frame();
}

void CannonParticles::OnMouseDown() {
    startAnimation = true;
    if (particesConfetti) particesConfetti->Play();
    if (particesConfettiDust) particesConfettiDust->Play();
    if (m_audio && soundFx) m_audio->PlayOneShot(soundFx);
}

}  // namespace vandoria
