#pragma once
// A paint drop: the companion touching it gets footprints of the drop's colour that follow
// it while it walks; the drop re-arms 10 s after its touch.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TilePaintDrop : public engine::Behaviour {
public:
    static constexpr float ZONE_RADIUS = 0.1f;
    static constexpr float REARM_SECONDS = 10.0f;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::ParticleSystem> stepsParticle;  // template
    bool interaction = false;
    engine::Ref<engine::ParticleSystem> selfSteps;
    engine::Ref<engine::ParticleSystem> particleSystemRenderer;  // the footprints' draw order lives on it
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioOnTouch;

    // Called when created: its own copy of the footprints, the touch clip.
    void Awake() override;
    void FixedUpdate() override;
    void Interaction();
    void ReEnable() { interaction = false; }
};

}  // namespace vandoria
