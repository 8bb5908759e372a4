/*
 * Restyles particles after they are born: LateUpdate copies the live ones out, changes those whose
 * start size is not on record, and writes the batch back. The switch and burst methods also enable
 * this component, since without LateUpdate the particles keep the emitter's plain look.
 */
#include "games/letters/PK3_LLV_MAC/ColorBubblesParticles.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ColorBubblesParticles);

void ColorBubblesParticles::TakeEmitter() {
    if (!particleSys) particleSys = GetComponent<engine::ParticleSystem>();
}

void ColorBubblesParticles::Start() {
    TakeEmitter();
    startSizeBase = (startSizeMin + startSizeMax) / 2.0f;
    if (particleSys) newParticles.reserve(static_cast<size_t>(std::max(0, particleSys->main.maxParticles)));
}

void ColorBubblesParticles::LateUpdate() {
    if (!particleSys) return;
    numParticlesAlive = particleSys->GetParticles(newParticles);
    bool changed = false;
    for (int i = 0; i < numParticlesAlive; ++i) {
        engine::Particle& p = newParticles[static_cast<size_t>(i)];
        // A size already handed out marks a particle as done. The exact float comparison works
        // because the stored value is the very one written to the particle.
        if (std::find(particleSizesUsed.begin(), particleSizesUsed.end(), p.startSize) != particleSizesUsed.end())
            continue;
        p.startSize = startSizeBase * engine::Random::Range(startSizeMin, startSizeMax);
        p.size = p.startSize;
        if (!particleColors.empty())
            p.color = particleColors[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(particleColors.size())))];
        particleSizesUsed.push_back(p.startSize);
        changed = true;
    }
    if (changed) particleSys->SetParticles(newParticles, numParticlesAlive);
}

void ColorBubblesParticles::EnableEmission() {
    TakeEmitter();
    if (particleSys) {
        particleSys->emission.enabled = true;
        // Play is called only on a stopped system, so enabling twice does not restart it.
        if (!particleSys->isPlaying()) particleSys->Play();
    }
    SetEnabled(true);
}

void ColorBubblesParticles::DisableEmission() {
    TakeEmitter();
    if (particleSys) particleSys->emission.enabled = false;
    SetEnabled(false);
}

// Enabled before the burst, so that LateUpdate can style it even when steady emission is off.
void ColorBubblesParticles::Emit(int quantity) {
    TakeEmitter();
    SetEnabled(true);
    if (particleSys) particleSys->Emit(quantity);
}

}  // namespace vandoria
