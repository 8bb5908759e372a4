#pragma once
// Gives each new particle of its emitter a size of its own (the base size times 0.5 to 1.5)
// and a colour from the scene's list, once.
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class ColorBubblesParticles : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSys;
    float startSizeMin = 0.5f;
    float startSizeMax = 1.5f;
    float startSizeBase = 1.0f;
    std::vector<engine::Color> particleColors;
    std::vector<float> particleSizesUsed;
    std::vector<engine::Particle> newParticles;
    int numParticlesAlive = 0;

    // Called before the first frame: its emitter, the base size (the mean of the bounds).
    void Start() override;
    // Each frame while enabled: sizes and colours for the particles that have none yet.
    void LateUpdate() override;

    void EnableEmission();
    void DisableEmission();
    void Emit(int quantity);

private:
    void TakeEmitter();
};

}  // namespace vandoria
