#pragma once
// A confetti cannon: a tap fires both particle systems and the sound, and the body recoils
// on a spring (PropRecoil) for about two seconds.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CannonParticles : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::ParticleSystem> particesConfetti, particesConfettiDust;
    engine::Vector3 velocityStart;
    engine::Vector3 initialPos, newPos, posMultiplier;
    bool startAnimation = false;
    engine::AudioClipPtr soundFx;
    engine::Ref<engine::AudioSource> m_audio;

    // Called when the object wakes: its source.
    void Awake() override;
    // Called before the first frame: the rest and recoil points.
    void Start() override;
    // Each frame of the recoil: one step back now and one home a second later.
    void Update() override;
    void OnMouseDown() override;

private:
    engine::Routine AnimationBack();
    engine::Routine AnimationForward();
};

}  // namespace vandoria
