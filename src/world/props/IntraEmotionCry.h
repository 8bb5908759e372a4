#pragma once
// A figure that cries while the companion is near (its LookAtObject's nearness): tears on,
// and one cry after another, each heard whole; tears off when the companion leaves.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class LookAtObject;

class IntraEmotionCry : public engine::Behaviour {
public:
    static constexpr float CRY_LENGTH = 3.0f;
    engine::AudioClipPtr audioClip01, audioClip02, audioClip03, audioClip04, audioClip05;
    engine::Ref<engine::ParticleSystem> cryParticles01, cryParticles02;
    engine::Ref<engine::AudioSource> audioSource;
    bool isCompanionNear = false;
    int randomNum = 0;

    // Called before the first frame: its source, the chosen cry, silence.
    void Start() override;
    // Every frame: the nearness, the tears and, while near, a cry when none runs.
    void Update() override;
    engine::Routine Cry();

private:
    engine::Ref<LookAtObject> look_;
    bool crying_ = false;
};

}  // namespace vandoria
