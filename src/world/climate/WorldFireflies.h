#pragma once
// The fireflies of the night: many more in the nature world, and raised over the lands in the
// world scenes.
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class WorldFireflies : public engine::Behaviour {
public:
    static constexpr int NAT_MAX_PARTICLES = 4000;
    static constexpr float NAT_RATE = 500.0f;
    static constexpr float WORLD_HEIGHT = 5.32f;

    engine::Ref<engine::ParticleSystem> pSystem;
    engine::ParticleSystem::EmissionModule* emissionModule = nullptr;

    // Called before the first frame: its own particle system when none is set, then the
    // start routine.
    void Start() override;
    engine::Routine StartRoutine();
};

}  // namespace vandoria
